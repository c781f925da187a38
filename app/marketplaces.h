// The marketplaces, one row each: its name, its address, its top list, the image list that holds that list's
// thumbnails, its section page and how its thumbnails look. The main window, the catalog generator, the picture maker
// and the tests all read this one table; nothing else states a marketplace's facts.
#pragma once

#include <cstdint>
#include <string_view>

#include "settings.h"

struct TMarketplace {
    std::string_view Name;      // as the marketplace writes it
    std::string_view Address;   // scheme and host, from the settings
    std::string_view TopList;   // its element in the Extra catalog
    std::string_view ImageList; // the main window's image list of that top list's thumbnails
    std::string_view Page;      // the main window's section page of its categories, which searches it; or none
    std::uint32_t Accent;       // RGB of the thumbnails' band, far from the other marketplaces' accents
    int HueStart;               // where its thumbnails' walk round the colour wheel starts, in degrees
    bool SellsSound;            // a title that suggests no drawing shows notes on its thumbnail, not initials
};

// In the order of the top lists in the catalog and of their buttons. tools/catalogs/generate.py reads the name,
// the setting and the top list of each row, so a row keeps them first and on a line of its own.
inline constexpr TMarketplace Marketplaces[] = {
    {"ActiveDen", Settings::ActiveDenURL, "Flash", "Activeden", "FlashTab", 0xE0552A, 200, false},
    {"AudioJungle", Settings::AudioJungleURL, "Music", "Audiojungle", "", 0x2E9E52, 320, true},
    {"ThemeForest", Settings::ThemeForestURL, "Templates", "Themeforest", "TemplatesTab", 0x17958F, 20, false},
    {"VideoHive", Settings::VideoHiveURL, "Movies", "Videohive", "FMVTab", 0xD9901A, 240, false},
    {"GraphicRiver", Settings::GraphicRiverURL, "Graphics", "Graphicsriver", "GFXTab", 0x2C6FCC, 40, false},
    {"3DOcean", Settings::ThreeDOceanURL, "3DModels", "ThreeDOcean", "", 0x7A4CC4, 90, false},
    {"CodeCanyon", Settings::CodeCanyonURL, "Code", "Codecanyon", "CodeTab", 0xC23E74, 150, false},
    {"PhotoDune", Settings::PhotoDuneURL, "Photos", "Photodune", "", 0x4D5D70, 280, false},
};

// The row whose column `field` holds `value`, or nothing.
constexpr const TMarketplace* MarketplaceWith(std::string_view TMarketplace::*field, std::string_view value) {
    for (const TMarketplace& market : Marketplaces)
        if (market.*field == value)
            return &market;
    return nullptr;
}
