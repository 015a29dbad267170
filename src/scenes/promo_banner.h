// The cross-promotion banner template: its own canvas above the menu and below the overlay,
// so the options window and message boxes cover it. Built in the splash scene; the controller
// keeps it through every scene load.
#pragma once

class BannerController;
class GameSettings;

namespace scenes {

inline constexpr int kBannerSortingOrder = 100;
// Settings key of the catalogue's address; empty (the shipped value) means no catalogue.
inline constexpr const char* kCatalogueUrlKey = "PromoCatalogueUrl";

BannerController* BuildPromoBanner(const GameSettings& settings);

}  // namespace scenes
