// The eight marketplaces as the program shows them: each one's address, its top list and the image list that
// holds that list's thumbnails. The main window, the pictures and the thumbnail maker all read this one table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "settings.h"

struct TMarketplace {
    std::string_view Address;   // scheme and host, from the settings
    std::string_view TopList;   // its element in the Extra catalog
    std::string_view ImageList; // the main window's image list of that top list's thumbnails
    std::uint32_t Accent;       // RGB of the thumbnails' band, far from the other marketplaces' accents
    int HueStart;               // where its thumbnails' walk round the colour wheel starts, in degrees
};

// Rows of the table, in the order of the top lists in the catalog and of their buttons.
enum class TMarket : std::size_t {
    ActiveDen,
    AudioJungle,
    ThemeForest,
    VideoHive,
    GraphicRiver,
    ThreeDOcean,
    CodeCanyon,
    PhotoDune
};

inline constexpr std::array<TMarketplace, 8> Marketplaces{{
    {Settings::ActiveDenURL, "Flash", "Activeden", 0xE0552A, 200},
    {Settings::AudioJungleURL, "Music", "Audiojungle", 0x2E9E52, 320},
    {Settings::ThemeForestURL, "Templates", "Themeforest", 0x17958F, 20},
    {Settings::VideoHiveURL, "Movies", "Videohive", 0xD9901A, 240},
    {Settings::GraphicRiverURL, "Graphics", "Graphicsriver", 0x2C6FCC, 40},
    {Settings::ThreeDOceanURL, "3DModels", "ThreeDOcean", 0x7A4CC4, 90},
    {Settings::CodeCanyonURL, "Code", "Codecanyon", 0xC23E74, 150},
    {Settings::PhotoDuneURL, "Photos", "Photodune", 0x4D5D70, 280},
}};

constexpr const TMarketplace& MarketplaceOf(TMarket market) {
    return Marketplaces[static_cast<std::size_t>(market)];
}
