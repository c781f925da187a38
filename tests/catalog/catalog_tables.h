// What the two built-in catalogs must hold, list by list, in document order: stated here apart from the generator's
// own lists, so that a slip in either shows.
#pragma once

#include <string_view>
#include <vector>

#include "settings.h"

// Expected contents of the two built-in catalogs, one row per list, against which the text tests
// hold what they parse. Rows are matched with parsed lists by index, so their order is part of the
// expectation. A row also splits an entry's address: the tests cut market off the front, then look
// for prefix at the start of a category path. The tests keep pointers to rows, so the tables must
// not change while they run.
struct TListRow {
    std::string_view name;
    std::string_view market; // the marketplace web address every entry of the list begins with
    int count;
    // Ends in a slash except in the FacebookThemes row, so what follows it in a category address
    // is the entry's own slug: /category/css/ leaves animations-and-effects.
    std::string_view prefix; // the path that all entries of the list share
};

// 36 rows whose counts add up to 287, the total the tests state separately; an entry added to a
// list needs both numbers raised, and the expected line count too. More, MoreTemplates and Misc
// stop at /category/ because their entries sit directly below it, as /category/textures does.
inline const std::vector<TListRow> kItemsLists = {
    {"Graphics", Settings::GraphicRiverURL, 7, "/category/graphics/"},
    {"PrintTemplates", Settings::GraphicRiverURL, 10, "/category/print-templates/"},
    {"WebElements", Settings::GraphicRiverURL, 11, "/category/web-elements/"},
    {"Add-ons", Settings::GraphicRiverURL, 2, "/category/add-ons/"},
    {"Vectors", Settings::GraphicRiverURL, 7, "/category/vectors/"},
    {"Icons", Settings::GraphicRiverURL, 10, "/category/icons/"},
    {"Fonts", Settings::GraphicRiverURL, 5, "/category/fonts/"},
    {"Logos", Settings::GraphicRiverURL, 11, "/category/logo-templates/"},
    {"More", Settings::GraphicRiverURL, 4, "/category/"},
    {"AfterEffectsProjectFiles", Settings::VideoHiveURL, 5, "/category/after-effects-project-files/"},
    {"MotionGraphics", Settings::VideoHiveURL, 9, "/category/motion-graphics/"},
    {"StockFootage", Settings::VideoHiveURL, 24, "/category/stock-footage/"},
    {"Cinema4DTemplates", Settings::VideoHiveURL, 5, "/category/cinema-4d-templates/"},
    {"PHPScripts", Settings::CodeCanyonURL, 17, "/category/php-scripts/"},
    {"Plugins", Settings::CodeCanyonURL, 7, "/category/plugins/"},
    {"JavaScript", Settings::CodeCanyonURL, 15, "/category/javascript/"},
    {"CSS", Settings::CodeCanyonURL, 9, "/category/css/"},
    {"Mobile", Settings::CodeCanyonURL, 4, "/category/mobile/"},
    {"HTML5", Settings::CodeCanyonURL, 12, "/category/html5/"},
    {".NET", Settings::CodeCanyonURL, 15, "/category/net/"},
    {"Apps", Settings::CodeCanyonURL, 2, "/category/apps/"},
    {"WordPress", Settings::ThemeForestURL, 12, "/category/wordpress/"},
    {"SiteTemplates", Settings::ThemeForestURL, 11, "/category/site-templates/"},
    {"Marketing", Settings::ThemeForestURL, 2, "/category/marketing/"},
    {"CMS", Settings::ThemeForestURL, 5, "/category/cms-themes/"},
    {"eCommerce", Settings::ThemeForestURL, 4, "/category/ecommerce/"},
    {"PSDTemplates", Settings::ThemeForestURL, 8, "/category/psd-templates/"},
    {"MoreTemplates", Settings::ThemeForestURL, 2, "/category/"},
    {"Flash", Settings::ActiveDenURL, 9, "/category/flash/"},
    {"FlashSiteTemplates", Settings::ActiveDenURL, 8, "/category/flash/site-templates/"},
    {"VideoPlayers", Settings::ActiveDenURL, 3, "/category/flash/video-players/"},
    {"ImageViewers", Settings::ActiveDenURL, 6, "/category/flash/image-viewers/"},
    // Its one entry carries the whole path; see the shared-address check.
    {"FacebookThemes", Settings::ActiveDenURL, 1, "/category/flash/site-templates/facebook"},
    {"Flex", Settings::ActiveDenURL, 14, "/category/flex/"},
    {"Unity3D", Settings::ActiveDenURL, 10, "/category/unity-3d/"},
    {"Misc", Settings::ActiveDenURL, 1, "/category/"},
};

// 8 rows with 148 entries in all. Flash and Graphics are names in the other table as well, so a
// list name identifies a list only together with its document.
inline const std::vector<TListRow> kExtraLists = {
    {"Flash", Settings::ActiveDenURL, 21, "/item/"},       {"Music", Settings::AudioJungleURL, 15, "/item/"},
    {"Templates", Settings::ThemeForestURL, 20, "/item/"}, {"Movies", Settings::VideoHiveURL, 22, "/item/"},
    {"Graphics", Settings::GraphicRiverURL, 14, "/item/"}, {"3DModels", Settings::ThreeDOceanURL, 18, "/item/"},
    {"Code", Settings::CodeCanyonURL, 28, "/item/"},       {"Photos", Settings::PhotoDuneURL, 10, "/item/"},
};
