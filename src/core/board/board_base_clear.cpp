// BoardBase solved check, hints and tutorial fingers. The level is solved when every tile
// that is not background stands on a cell and every tile with a need has exactly that many
// non-background diagonal neighbours (the shared rule of link_rule.h); any arrangement that
// gives those counts solves it.
#include <optional>
#include <string>

#include "core/board/board_base.h"
#include "core/board/finger.h"
#include "core/board/tile_base.h"
#include "core/board/tile_group.h"
#include "engine/debug.h"
#include "engine/game_object.h"

namespace {

constexpr float kFingerLift = 0.2f;

}  // namespace

void BoardBase::RefreshRuleState() {
    // A tile gone from the board asks nothing: it counts as placed with no need, and its
    // coordinate is far from every cell.
    currentCoords.clear();
    onCell.clear();
    needCounts.clear();
    for (const auto& ref : Tiles) {
        const TileBase* t = ref.Get();
        currentCoords.push_back(
            t != nullptr ? t->Coord() : GridCoord{TileBase::kAwayCoord, TileBase::kAwayCoord});
        onCell.push_back(t == nullptr || static_cast<bool>(t->OverlapGrid));
        needCounts.push_back(t != nullptr ? t->NeedLinkCount() : 0);
    }
}

int32_t BoardBase::GetNearTileCount(size_t index, bool isSameGroup) const {
    return NearTileCount(ruleTiles, coordIndex, index, currentCoords[index], isSameGroup);
}

bool BoardBase::IsCorrectConnected() {
    if (ruleTiles.size() != Tiles.size()) {
        return false;
    }
    RefreshRuleState();
    // The shared rule decides, and leaves coordIndex built over the current coordinates.
    return IsSolved(ruleTiles, currentCoords, onCell, needCounts, coordIndex);
}

void BoardBase::CheckClear() {
    if (!IsCorrectConnected()) {
        OnDropped.Invoke();
        return;
    }
    for (const auto& ref : Tiles) {
        if (TileBase* t = ref.Get()) {
            t->ClearEvent();
        }
    }
    // The play screen's ClearEvent and the success feedback run in this call, in that order.
    OnSolved.Invoke(Tiles);
}

bool BoardBase::IsAvailableHint(int32_t index) const {
    return static_cast<int64_t>(TileGroups.size()) >= index;
}

bool BoardBase::ShowHint(int32_t index) {
    if (!IsAvailableHint(index)) {
        engine::Debug::Log("Out of range hint index.");
        return false;
    }
    if (TileGroup* group = GetTileGroup(index)) {
        group->ShowHint(HintLookOf(*group));
    }
    return true;
}

void BoardBase::ShowAllHint() {
    for (size_t i = 0; i < TileGroups.size(); ++i) {
        if (TileGroup* group = TileGroups[i].Get()) {
            group->ShowHint(HintLookOf(*group));
        }
    }
}

void BoardBase::SetTileMarks(bool on) {
    tileMarks = on;
    for (const auto& ref : Tiles) {
        if (TileBase* tile = ref.Get()) {
            tile->ShowMark(on);
        }
    }
    // Markers on show take the new look too.
    for (const auto& ref : Tiles) {
        TileBase* tile = ref.Get();
        const VirtualGrid* cell = tile != nullptr ? tile->OriginGrid.Get() : nullptr;
        TileGroup* group =
            cell != nullptr && cell->IsHintShown() ? GetTileGroup(tile->Group()) : nullptr;
        if (group != nullptr) {
            tile->ShowHint(HintLookOf(*group));
        }
    }
}

HintLook BoardBase::HintLookOf(const TileGroup& group) const {
    HintLook look{group.HintColor(), 0};
    look.symbol = tileMarks ? TileMarkOf(look.colour) : -1;
    // Hints go by group number, so a group's mark counts the lower-numbered groups of its
    // colour: the same group always gets the same mark, whatever was hinted before.
    for (const auto& ref : TileGroups) {
        const TileGroup* other = ref.Get();
        if (other != nullptr && other->Group < group.Group && !other->Tiles.empty() &&
            other->HintColor() == look.colour) {
            ++look.mark;
        }
    }
    return look;
}

void BoardBase::CreateFingers() {
    if (!fingers.empty()) {
        ShowFingers();
        return;
    }
    for (const auto& ref : Tiles) {
        const TileBase* t = ref.Get();
        if (t == nullptr) {
            continue;
        }
        const std::optional<SlotPointType> kind = FingerPointOf(t->Type());
        if (!kind) {
            continue;  // waypoints and the rest get none
        }
        Finger* finger = CreateFinger(*kind, t->transform().position());
        if (finger == nullptr) {
            continue;
        }
        finger->gameObject().SetParent(gameObject().parent(), false);
        fingers.emplace_back(finger);
        finger->Show();
    }
}

Finger* BoardBase::CreateFinger(SlotPointType /*type*/, engine::Vec3 pos) {
    if (!fingerTemplate) {
        return nullptr;
    }
    Finger* finger = fingerTemplate();
    if (finger != nullptr) {
        finger->transform().SetPosition({pos.x, pos.y + kFingerLift, pos.z});
    }
    return finger;
}

void BoardBase::ShowFingers() {
    for (const auto& ref : fingers) {
        if (Finger* f = ref.Get()) {
            f->Show();
        }
    }
}

void BoardBase::HideFingers() {
    for (const auto& ref : fingers) {
        if (Finger* f = ref.Get()) {
            f->Hide();
        }
    }
}

void BoardBase::ClearFingers() {
    for (const auto& ref : fingers) {
        if (Finger* f = ref.Get()) {
            engine::Destroy(&f->gameObject());
        }
    }
    fingers.clear();
}
