// The addresses that the buttons of the main window and the about box open.
#pragma once

#include <string>
#include <string_view>

// A marketplace address: its web address, the path (may be empty: the home page) and the referral query.
std::string MarketplaceAddress(std::string_view marketplace, std::string_view path = {});

// A tag search on a marketplace. The text (UTF-8) is percent-encoded as a query value, so "&", "#", blanks and
// letters outside ASCII reach the marketplace as the user typed them instead of cutting the query short.
std::string SearchAddress(std::string_view marketplace, std::string_view text);

// The blog service's share page of the post about the program, for one target ("facebook", "email", ...).
std::string ShareAddress(std::string_view target);
