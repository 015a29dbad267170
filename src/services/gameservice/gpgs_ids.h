// GPGSIds: the Play Games ids of the deployment, as the service's console exports them. The
// game looks ids up in GameServiceSettings and does not read these.
#pragma once

class GPGSIds {
public:
    static constexpr const char* leaderboard_chapter_1 = "CgkIquillory_chapter_1";
};
