// The compiled-in settings: every web address the program builds starts from one of these values.
// tools/catalogs/generate.py reads the marketplace addresses and the referral query from this file when it writes
// the built-in catalogs, so the documents, the buttons and the search cannot drift apart.
#pragma once

#include <string_view>

namespace Settings {

// Marketplace web addresses: scheme and host, no trailing slash.
inline constexpr std::string_view GraphicRiverURL = "https://graphicriver.net";
inline constexpr std::string_view VideoHiveURL = "https://videohive.net";
inline constexpr std::string_view CodeCanyonURL = "https://codecanyon.net";
inline constexpr std::string_view ThemeForestURL = "https://themeforest.net";
inline constexpr std::string_view ActiveDenURL = "https://activeden.net";
inline constexpr std::string_view AudioJungleURL = "https://audiojungle.net";
inline constexpr std::string_view ThreeDOceanURL = "https://3docean.net";
inline constexpr std::string_view PhotoDuneURL = "https://photodune.net";

// The maker's affiliate referral value, and the query that ends almost every marketplace address.
inline constexpr std::string_view ReferralValue = "marlowdene";
inline constexpr std::string_view ReferralQuery = "?ref=marlowdene";
static_assert(ReferralQuery.substr(5) == ReferralValue);

// The blog service whose share page the share buttons open, and the post about the program there.
inline constexpr std::string_view BlogServiceURL = "https://www.blogger.com";
inline constexpr std::string_view BlogID = "5274319648205170133";
inline constexpr std::string_view PostID = "8816204733951046127";

// The maker's web site, opened by the logo in the about box.
inline constexpr std::string_view MakerURL = "https://www.marlowdene.net";

} // namespace Settings
