#!/usr/bin/env python3
"""Writes the two built-in catalogs, resources/Items.xml and resources/Extra.xml.

Each marketplace's name, address setting and top list come from the marketplace table in app/marketplaces.h, and
the addresses and the referral query from app/settings.h, so the documents always agree with the buttons and the
search. The written files are committed; run this after changing the data below, the table or the settings, then
review the diff:

    python3 tools/catalogs/generate.py

With --check it writes nothing and fails when the files in resources/ differ from what it would write.

Titles are stored as the catalogs have always carried them, typing slips and character references included.
"""

import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]

# Category lists: (element, marketplace, category path prefix, [(title, slug), ...]).
# A prefix of None means every entry carries its whole path in the slug column.
ITEMS = [
    ("Graphics", "GraphicRiver", "/category/graphics/", [
        ("Backgrounds", "backgrounds"),
        ("Product Mock-Ups", "product-mock-ups"),
        ("Illustrations", "illustrations"),
        ("Photo Templates", "photo-templates"),
        ("Decorative", "decorative"),
        ("3D Renders", "3d-renders"),
        ("Miscellaneous", "miscellaneous"),
    ]),
    ("PrintTemplates", "GraphicRiver", "/category/print-templates/", [
        ("Business Cards", "business-cards"),
        ("Stationery", "stationery"),
        ("Flyers", "flyers"),
        ("Brochures", "brochures"),
        ("Newsletters", "newsletters"),
        ("Resumes", "resumes"),
        ("Cards and Invites", "cards-invites"),
        ("Magazines", "magazines"),
        ("CD Covers", "cd-covers"),
        ("Miscellaneous", "miscellaneous"),
    ]),
    ("WebElements", "GraphicRiver", "/category/web-elements/", [
        ("Buttons", "buttons"),
        ("Forms", "forms"),
        ("Miscellaneous", "miscellaneous"),
        ("Navigation Bars", "navigation-bars"),
        ("Badges and Stickers", "badges-stickers"),
        ("Tables", "tables"),
        ("Sliders and Features", "sliders-features"),
        ("Banners and Ads", "banners-ads"),
        ("E-newsletters", "e-newsletters"),
        ("404 Pages", "404-pages"),
        ("Social Media", "social-media"),
    ]),
    ("Add-ons", "GraphicRiver", "/category/add-ons/", [
        ("Photoshop", "photoshop"),
        ("Illustrator", "illustrator"),
    ]),
    ("Vectors", "GraphicRiver", "/category/vectors/", [
        ("Characters", "characters"),
        ("Objects", "objects"),
        ("Decorative", "decorative"),
        ("Conceptual", "conceptual"),
        ("Miscellaneous", "miscellaneous"),
        ("Web Elements", "web-elements"),
        ("Tattoos", "tattoos"),
    ]),
    ("Icons", "GraphicRiver", "/category/icons/", [
        ("Web", "web"),
        ("Media", "media"),
        ("Software", "software"),
        ("Technology", "technology"),
        ("Abstract", "abstract"),
        ("Characters", "characters"),
        ("Objects", "objects"),
        ("Business", "business"),
        ("Seasonal", "seasonal"),
        ("Miscellaneous", "miscellaneous"),
    ]),
    ("Fonts", "GraphicRiver", "/category/fonts/", [
        ("Sans-Serif", "sans-serif"),
        ("Serif", "serif"),
        ("Script", "script"),
        ("Decorative", "decorative"),
        ("Ding-bats", "dingbats"),
    ]),
    ("Logos", "GraphicRiver", "/category/logo-templates/", [
        ("Letters", "letters"),
        ("Numbers", "numbers"),
        ("Abstract", "abstract"),
        ("Animals", "animals"),
        ("Humans", "humans"),
        ("Nature", "nature"),
        ("Objects", "objects"),
        ("Buildings", "buildings"),
        ("Crests", "crests"),
        ("Food", "food"),
        ("Symbols", "symbols"),
    ]),
    ("More", "GraphicRiver", "/category/", [
        ("Textures", "textures"),
        ("Isolated Objects", "isolated-objects"),
        ("Presentation Templates", "presentation-templates"),
        ("T-Shirts", "t-shirts"),
    ]),
    ("AfterEffectsProjectFiles", "VideoHive", "/category/after-effects-project-files/", [
        ("Openers", "openers"),
        ("Video Displays", "video-displays"),
        ("Logo Stings", "logo-stings"),
        ("Titles", "titles"),
        ("Elements", "elements"),
    ]),
    ("MotionGraphics", "VideoHive", "/category/motion-graphics/", [
        ("Backgrounds", "backgrounds"),
        ("Bugs", "bugs"),
        ("Elements", "elements"),
        ("Interface Effects", "interface-effects"),
        ("Lower Thirds", "lower-thirds"),
        ("Overlays", "overlays"),
        ("Revealer", "revealer"),
        ("Transitions", "transitions"),
        ("Other", "other"),
    ]),
    ("StockFootage", "VideoHive", "/category/stock-footage/", [
        ("Buildings", "buildings"),
        ("Business and Corporate", "business-corporate"),
        ("Cartoons", "cartoons"),
        ("City", "city"),
        ("Construction", "construction"),
        ("Education", "education"),
        ("Food", "food"),
        ("Holidays", "holidays"),
        ("Industrial", "industrial"),
        ("Kids", "kids"),
        ("Medical", "medical"),
        ("Military", "military"),
        ("Nature", "nature"),
        ("Overhead", "overhead"),
        ("People", "people"),
        ("Religiuos", "religious"),
        ("Slow Motion", "slow-motion"),
        ("Special Events", "special-events"),
        ("Sports", "sports"),
        ("Stop-Motion", "stop-motion"),
        ("Technology", "technology"),
        ("Time Lapse", "time-lapse"),
        ("Vehicles", "vehicles"),
        ("Weather", "weather"),
    ]),
    ("Cinema4DTemplates", "VideoHive", "/category/cinema-4d-templates/", [
        ("Openers", "openers"),
        ("Video Displays", "video-displays"),
        ("Logo Stings", "logo-stings"),
        ("Titles", "titles"),
        ("Elements", "elements"),
    ]),
    ("PHPScripts", "CodeCanyon", "/category/php-scripts/", [
        ("Calendars", "calendars"),
        ("Countdowns", "countdowns"),
        ("Database Abstractions", "database-abstractions"),
        ("Forms", "forms"),
        ("Help and Support Tools", "help-and-support-tools"),
        ("Images and Media", "images-and-media"),
        ("Loaders and Uploaders", "loaders-and-uploaders"),
        ("Navigation", "navigation"),
        ("News Tickers", "news-tickers"),
        ("Polls", "polls"),
        ("Project Management Tools", "project-management-tools"),
        ("Ratings and Charts", "ratings-and-charts"),
        ("Shopping Carts", "shopping-carts"),
        ("Search", "search"),
        ("Social Networking", "social-networking"),
        ("Add-ons", "add-ons"),
        ("Miscellaneous", "miscellaneous"),
    ]),
    ("Plugins", "CodeCanyon", "/category/plugins/", [
        ("Wordpress Plugins", "wordpress"),
        ("Wordpress e-Commerce", "wordpress/e-commerce"),
        ("Magento Extensions", "magento"),
        ("ExpressionEngine", "expressionengine"),
        ("Joomla", "joomla"),
        ("Drupal", "drupal"),
        ("OpenCart", "opencart"),
    ]),
    ("JavaScript", "CodeCanyon", "/category/javascript/", [
        ("Calendars", "calendars"),
        ("Countdowns", "countdowns"),
        ("Database Abstractions", "database-abstractions"),
        ("Forms", "forms"),
        ("Images and Media", "images-and-media"),
        ("Loaders and Uploaders", "loaders-and-uploaders"),
        ("Media", "media"),
        ("Navigation", "navigation"),
        ("News Tickers", "news-tickers"),
        ("Project Management Tools", "project-management-tools"),
        ("Ratings and Charts", "ratings-and-charts"),
        ("Shopping Carts", "shopping-carts"),
        ("Sliders", "sliders"),
        ("Social Networks", "social-networks"),
        ("Miscellaneous", "miscellaneous"),
    ]),
    ("CSS", "CodeCanyon", "/category/css/", [
        ("Navigation and Menus", "navigation-and-menus"),
        ("Layouts", "layouts"),
        ("Animation and Effects", "animations-and-effects"),
        ("Charts and Graphs", "charts-and-graphs"),
        ("Tabs and Sliders", "tabs-and-sliders"),
        ("Forms", "forms"),
        ("Buttons", "buttons"),
        ("Pricing Tables", "pricing-tables"),
        ("Miscellaneous", "miscellaneous"),
    ]),
    ("Mobile", "CodeCanyon", "/category/mobile/", [
        ("iPhone", "iphone"),
        ("Android", "android"),
        ("Native Web", "native-web"),
        ("Titanium", "titanium"),
    ]),
    ("HTML5", "CodeCanyon", "/category/html5/", [
        ("3D", "3d"),
        ("Canvas", "canvas"),
        ("Charts and Graphs", "charts-and-graphs"),
        ("Forms", "forms"),
        ("Games", "games"),
        ("Libraries", "libraries"),
        ("Media", "media"),
        ("Presentations", "presentations"),
        ("Sliders", "sliders"),
        ("Storage", "storage"),
        ("Templates", "templates"),
        ("Miscallaneous Apps", "miscellaneous"),
    ]),
    (".NET", "CodeCanyon", "/category/net/", [
        ("Calendars", "calendars"),
        ("Communication Tools", "communication-tools"),
        ("Content Management", "content-management"),
        ("Database Abstraction", "database-abstraction"),
        ("E-Commerce", "e-commerce"),
        ("Forms", "forms"),
        ("Images and Media", "images-and-media"),
        ("Membership or Authentication Tools", "membership-or-authentication-tools"),
        ("Polls", "polls"),
        ("Project Management Tools", "project-management-tools"),
        ("Ratings and Charts", "ratings-and-charts"),
        ("Shopping Carts", "shopping-carts"),
        ("Social Networking", "social-networking"),
        ("Add-ons", "add-ons"),
        ("Miscellaneous", "miscellaneous"),
    ]),
    ("Apps", "CodeCanyon", "/category/apps/", [
        ("Windows", "windows"),
        ("Mac", "mac"),
    ]),
    ("WordPress", "ThemeForest", "/category/wordpress/", [
        ("Blog - Magazine", "blog-magazine"),
        ("Creative", "creative"),
        ("Corporate", "corporate"),
        ("Retail", "retail"),
        ("Technology", "technology"),
        ("Nonprofit", "nonprofit"),
        ("Entertainment", "entertainment"),
        ("Miscellaneous", "miscellaneous"),
        ("Mobile", "mobile"),
        ("Frameworks", "frameworks"),
        ("BuddyPress", "buddypress"),
        ("eCommerce", "ecommerce"),
    ]),
    ("SiteTemplates", "ThemeForest", "/category/site-templates/", [
        ("Creative", "creative"),
        ("Corporate", "corporate"),
        ("Retail", "retail"),
        ("Technology", "technology"),
        ("Nonprofit", "nonprofit"),
        ("Entertainment", "entertainment"),
        ("Personal", "personal"),
        ("Specialty Pages", "specialty-pages"),
        ("Admin Templates", "admin-templates"),
        ("Miscellaneous", "miscellaneous"),
        ("Mobile", "mobile"),
    ]),
    ("Marketing", "ThemeForest", "/category/marketing/", [
        ("Email Templates", "email-templates"),
        ("Landing Pages", "landing-pages"),
    ]),
    ("CMS", "ThemeForest", "/category/cms-themes/", [
        ("Joomla", "joomla"),
        ("Drupal", "drupal"),
        ("ExpressionEngine", "expressionengine"),
        ("Other", "other-cms"),
        ("Custom", "custom"),
    ]),
    ("eCommerce", "ThemeForest", "/category/ecommerce/", [
        ("Magento", "magento"),
        ("Shopify", "shopify"),
        ("OpenCart", "opencart"),
        ("osCommerce", "oscommerce"),
    ]),
    ("PSDTemplates", "ThemeForest", "/category/psd-templates/", [
        ("Creative", "creative"),
        ("Corporate", "corporate"),
        ("Retail", "retail"),
        ("Technology", "technology"),
        ("Nonprofit", "nonprofit"),
        ("Entertainment", "entertainment"),
        ("Personal", "personal"),
        ("Miscellaneous", "miscellaneous"),
    ]),
    ("MoreTemplates", "ThemeForest", "/category/", [
        ("Blogging", "blogging"),
        ("Forums", "forums"),
    ]),
    ("Flash", "ActiveDen", "/category/flash/", [
        ("Site Templates", "site-templates"),
        ("Image Viewers", "image-viewers"),
        ("Utilities", "utilities"),
        ("Video Players", "video-players"),
        ("Music Players", "music-players"),
        ("Menus and Buttons", "menus-and-buttons"),
        ("Animations", "animations"),
        ("Preloaders", "preloaders"),
        ("Games", "games"),
    ]),
    ("FlashSiteTemplates", "ActiveDen", "/category/flash/site-templates/", [
        ("Corporate and Business", "corporate-and-business"),
        ("Creative and Portfolio", "creative-and-portfolio"),
        ("Entertainnment", "entertainment"),
        ("Facebook", "facebook"),
        ("Music", "music"),
        ("Retail and Hospitality", "retail-and-hospitality"),
        ("Coming Soon Pages", "coming-soon-pages"),
        ("Other", "other"),
    ]),
    ("VideoPlayers", "ActiveDen", "/category/flash/video-players/", [
        ("Backgrounds", "backgrounds"),
        ("Video Galleries", "video-galleries"),
        ("Video Players", "video-players"),
    ]),
    ("ImageViewers", "ActiveDen", "/category/flash/image-viewers/", [
        ("Image Explorers", "image-explorers"),
        ("Banner Rotators", "banner-rotators"),
        ("Image Galleries", "image-galleries"),
        ("3D and Carousel", "3d-and-carousel"),
        ("Transitions", "transitions"),
        ("Other", "other"),
    ]),
    ("FacebookThemes", "ActiveDen", None, [
        ("Facebook Themes", "/category/flash/site-templates/facebook"),
    ]),
    ("Flex", "ActiveDen", "/category/flex/", [
        ("Data and Graphs", "data-and-graphs"),
        ("E-Commerce", "e-commerce"),
        ("Effects", "effects"),
        ("Forms and Input", "forms-and-input"),
        ("Forums and Community", "forums-and-community"),
        ("Image Manipulation", "image-manipulation"),
        ("Image Viewers", "image-viewers"),
        ("Maps", "maps"),
        ("Media Players", "media-players"),
        ("Preloaders", "preloaders"),
        ("Skins and Themes", "skins-and-themes"),
        ("Time and Date", "time-and-date"),
        ("Utilities", "utilities"),
        ("Other", "other"),
    ]),
    ("Unity3D", "ActiveDen", "/category/unity-3d/", [
        ("Game Starter Kits", "game-starter-kits"),
        ("Scripts", "scripts"),
        ("Scenes", "scenes"),
        ("Characters", "characters"),
        ("Vechiles", "vehicles"),
        ("Objects", "objects"),
        ("Particles and Effects", "particles-and-effects"),
        ("Environment", "environment"),
        ("User Interface", "user-interface"),
        ("Preloader", "preloader"),
    ]),
    ("Misc", "ActiveDen", "/category/", [
        ("JSFL Extensions", "jsfl-extensions"),
    ]),
]

# Top lists, in the marketplace table's order: (element, [(title, slug, item number), ...]). The table gives each
# list's marketplace.
EXTRA = [
    ("Flash", [
        ("Cave Run 3D Unity Game Starter Kit", "cave-run-3d-unity-game-starter-kit", 146501),
        ("Last Stand Unity Survival Shooter", "last-stand-unity-survival-shooter", 1867354),
        ("WarPlanes", "warplanes", 361478),
        ("round preloader", "round-preloader", 12204),
        ("Flash Analogue Countdown Clock", "flash-analogue-countdown-clock", 87213),
        ("Elite Xml Website", "elite-xml-website", 21589),
        ("Advanced XML Image Gallery", "advanced-xml-image-gallery-", 4746),
        ("XML Banner Rotator", "xml-banner-rotator", 7512),
        ("IgalleryX: Photo Stack Gallery v2", "igalleryx-photo-stack-gallery-v2", 40378),
        ("File Manager FX", "file-manager-fx", 63920),
        ("BANNER ROTATOR with Auto Delay Time", "banner-rotator-with-auto-delay-time", 9165),
        ("image logo shiner effect", "image-logo-shiner-effect", 15837),
        ("3D Realistic Snow, AS2 / AS3", "3d-realistic-snow-as2-as3", 34052),
        ("Desktop Reader App", "desktop-reader-app", 118446),
        ("Mini Golf Construction Kit", "mini-golf-construction-kit", 224790),
        ("2D Platform Game Starter Kit", "2d-platform-game-starter-kit", 195612),
        ("Tank PACK: Model + Scripts", "tank-pack-model-scripts", 270355),
        ("XML Slideshow with Ken Burns Effect", "xml-slideshow-with-ken-burns-effect", 6480),
        ("Banner rotater - Unity Prefab", "banner-rotater-unity-prefab", 309127),
        ("FPS Starter Pack - Upgrades &amp; Store", "fps-starter-pack-upgrades-store", 412966),
        ("XML Flip Book / AS3", "xml-flip-book-as3", 52734),
    ]),
    ("Music", [
        ("A Fortunate Day (Extended Version)", "a-fortunate-day-extended-version", 163285),
        ("Business Music Pack", "business-music-pack", 2140876),
        ("Corporate Summer (With Driving Remix)", "corporate-summer-with-driving-remix", 1204573),
        ("Let&apos;s have FUN - Corporate luck and Motivations", "lets-have-fun-corporate-luck-and-motivations", 29548),
        ("Positive Thinking", "positive-thinking", 98132),
        ("Live My Life", "live-my-life", 316704),
        ("Clouds", "clouds", 87016),
        ("Walking on Horizon (original mix)", "walking-on-horizon-original-mix-", 141559),
        ("Implosion / Explosion", "implosion-explosion", 11379),
        ("Living It Happy", "living-it-happy", 256418),
        ("Feel Good Bundle", "feel-good-bundle", 1530892),
        ("You Are A Star", "you-are-a-star", 204377),
        ("Give Our Dreams Their Wings To Fly", "give-our-dreams-their-wings-to-fly", 402180),
        ("Record Needle Scratch", "record-needle-scratch", 77904),
        ("Transitions &amp; Movement 3", "transitions-movement-3", 2683051),
    ]),
    ("Templates", [
        ("Manilla Photoshop Design", "manilla-photoshop-design", 21178),
        ("Simpla Admin - Flexible &amp; User Friendly Admin skin", "simpla-admin-flexible-user-friendly-admin-skin", 46073),
        ("Minimo - A minimal one page portfolio theme", "minimo-a-minimal-one-page-portfolio-theme", 113924),
        ("Awake - Powerful Professional WordPress Theme", "awake-powerful-professional-wordpress-theme", 111267),
        ("Clean Design - The Clean and Elegant Drupal Theme", "clean-design-the-clean-and-elegant-drupal-theme", 86714),
        ("DynamiX - Premium Wordpress Theme", "dynamix-premium-wordpress-theme", 95346),
        ("inFocus - Powerful Professional WordPress Theme", "infocus-powerful-professional-wordpress-theme", 101831),
        ("Karma - Clean and Modern Wordpress Theme", "karma-clean-and-modern-wordpress-theme", 168737),
        ("BlackStudios Creative Joomla! 1.5 Template", "blackstudios-creative-joomla-15-template", 52409),
        ("Phoenicis - Premium Joomla Template", "phoenicis-premium-joomla-template", 139562),
        ("Striking Premium Corporate &amp; Portfolio WP Theme", "striking-premium-corporate-portfolio-wp-theme", 128763),
        ("Adminus - Beautiful admin panel interface", "adminus-beautiful-admin-panel-interface", 76250),
        ("Meteoro 2028: A new Tumblr Portfolio", "meteoro-2028-a-new-tumblr-portfolio", 90518),
        ("Boxit Clean PSD Template", "boxit-clean-psd-template", 61397),
        ("U-Design WordPress Theme", "udesign-wordpress-theme", 253220),
        ("Litefolio - portfolio theme for Tumblr", "litefolio-portfolio-theme-for-tumblr", 72845),
        ("London Creative + (Portfolio &amp; Blog WP Theme)", "london-creative-portfolio-blog-wp-theme", 148709),
        ("Unite - WordPress Business, Magazine Theme", "unite-wordpress-business-magazine-theme", 90959),
        ("Tumbl News - Tumblr Theme Template", "tumbl-news-tumblr-theme-template", 83136),
        ("White Label - a full featured Admin Skin", "white-label-a-full-featured-admin-skin", 47231),
    ]),
    ("Movies", [
        ("Ten Light Flash Transitions Pack", "ten-light-flash-transitions-pack", 117394),
        ("Classic Professional", "classic-professional", 93716),
        ("Romeo &amp; Juliet", "romeo-juliet", 156318),
        ("Abstract Smoke HD", "abstract-smoke-hd", 104262),
        ("Spectrum After Effects CS3 Project", "spectrum-after-effects-cs3-project", 52687),
        ("Sunrise Time Lapse", "sunrise-time-lapse", 71452),
        ("Black Gloss Logo", "black-gloss-logo", 128839),
        ("Decepticons Extended", "decepticons-extended", 88053),
        ("Elegant Extrusion", "elegant-extrusion", 2108451),
        ("Epic Logo Reveal", "epic-logo-reveal", 1874506),
        ("Fire Reveal", "fire-reveal", 133091),
        ("Kids Text 2", "kids-text-2", 163570),
        ("Kids Text", "kids-text", 119408),
        ("Light transitions &amp; burns (AE CS4 &amp; footages)", "light-transitions-burns-ae-cs4-footages", 125734),
        ("Particle Reveal", "particle-reveal", 1429683),
        ("Logo Reveal", "logo-reveal", 98274),
        ("Logo Intro Elegance Flare", "logo-intro-elegance-flare", 1604725),
        ("Smoke Pack", "smoke-pack", 61538),
        ("Stylish/Elegant Logo reveler CS3", "stylishelegant-logo-reveler-cs3", 142887),
        ("Circles Logo C4D", "circles-logo-c4d", 1333187),
        ("Tablet Commercial", "tablet-commercial", 2286914),
        ("Social Media Network Animation", "social-media-network-animation", 1067322),
    ]),
    ("Graphics", [
        ("Web2.0 Background Pack", "web20-background-pack", 8174),
        ("PolarFrame Icon", "polarframe-icon", 2307),
        ("Wavy Abstract Background", "wavy-abstract-background", 19651),
        ("seextwood - webelements", "seextwood-webelements", 27439),
        ("Great Web boxes", "great-web-boxes", 14862),
        ("101 Web 2.0 Backgrounds. Mega Pack", "101-web-20-backgrounds-mega-pack", 36218),
        ("Resizable web buttons", "resizable-web-buttons", 40957),
        ("Infographic Elements + Template", "infographic-elements-template", 1407591),
        ("Great Business Card Mock-up Pack", "great-business-card-mockup-pack-4-styles", 114970),
        ("30 Modern Social Icons", "30-modern-social-icons", 1226947),
        ("5 Realistic Logo Mockups - Smart Template v2", "5-realistic-logo-mockups-smart-template-v2", 2413825),
        ("20 Social Network Buttons", "20-social-network-buttons", 125069),
        ("3D social media icons pack 01", "3d-social-media-icons-pack-01", 1587239),
        ("Lifetime Light Awesomizers - Effects Collection", "lifetime-light-awesomizers-effects-collection", 2046731),
    ]),
    ("3DModels", [
        ("Low poly Base mesh (Male)", "low-poly-base-mesh-male-", 14793),
        ("24 Metal Shaders for CINEMA 4D", "24-metal-shaders-for-cinema-4d", 92154),
        ("CD Case", "cd-case", 8519),
        ("5 plywood sheets", "5-plywood-sheets", 10673),
        ("HDRi - 1725 Sun Clouds", "hdri-1725-sun-clouds", 128306),
        ("HDRi - 1103 Sun Clouds", "hdri-1103-sun-clouds", 127894),
        ("Real Dice", "real-dice", 43118),
        ("Carpeting Hi-Res procedural material", "carpeting-hires-procedural-material", 30467),
        ("40 Design Materials for C4D", "40-design-materials-for-c4d", 1021876),
        ("2 Cinema 4D Grass Materials", "2-cinema-4d-grass-materials", 1112460),
        ("iPhone 4", "iphone-4", 94628),
        ("ALEYSHA v.02", "aleysha-v02", 57301),
        ("Vray Shaders Collection", "vray-shaders-collection", 71385),
        ("Low Poly Base Mesh Female", "low-poly-base-mesh-female", 33670),
        ("Hot Rod - Police / Sheriff Cartoon Car", "hot-rod-police-sheriff-cartoon-car", 149022),
        ("METAL HULL - TEXTURE/MAPS", "metal-hull-texturemaps", 24591),
        ("Grass Lawn Hi-Res Texture 01", "grass-lawn-hires-texture-01", 1385720),
        ("Range Rover 2010", "range-rover-sport-2010", 118903),
    ]),
    ("Code", [
        ("Simple PHP Contact Form", "simple-php-contact-form", 46370),
        ("AJAX Contact Form", "ajax-contact-form", 50513),
        ("ThumbsUp", "thumbsup", 50411),
        ("Newsletter System", "newsletter-system", 61849),
        ("Smart .NET Ajax Contact Form", "smart-net-ajax-contact-form", 75629),
        ("Drop Menu", "drop-menu", 112094),
        ("Easy QR Code Generator", "easy-qr-code-generator", 1081635),
        ("jQuery Lightbox Evolution", "jquery-lightbox-evolution", 115655),
        ("Appnx - Create an iPhone App using a web CMS", "appnx-create-an-iphone-app-using-a-web-cms", 126947),
        ("CSS3 Mega Drop Down Menu", "css3-mega-drop-down-menu", 106543),
        ("Font Uploader", "font-uploader", 22906),
        ("Quform - Simple yet Powerful Ajax contact form", "quform-simple-yet-powerful-ajax-contact-form", 170736),
        ("DOLPHIN - XML iPad/iPhone Slideshow&amp;EBook Template", "dolphin-xml-ipadiphone-slideshowebook-template", 177212),
        ("Create Your Own App (No Programming Skills Needed)", "create-your-own-app-no-programming-skills-needed-", 1496031),
        ("QR Code Scanner App Template ( Scanner / Reader )", "qr-code-scanner-app-template-scanner-reader-", 1703218),
        ("Slider PRO - WordPress Premium Slider Plugin", "slider-pro-wordpress-premium-slider-plugin", 253410),
        ("Styles with Shortcodes for WordPress", "styles-with-shortcodes-for-wordpress", 116363),
        ("Nettuts+ Structurer Pro", "nettuts-structurer-pro", 65374),
        ("Visual Composer for WordPress", "visual-composer-for-wordpress", 242431),
        ("Lightbox Evolution for WordPress", "lightbox-evolution-for-wordpress", 119478),
        ("jQuery Banner Rotator / Slideshow", "jquery-banner-rotator-slideshow", 109046),
        ("Snippet Bin", "snippet-bin", 86517),
        ("BlogNews - iPhone blog app - Wordpress editions", "blognews-iphone-blog-app-wordpress-editions", 1193680),
        ("Blueprinter", "blueprinter", 96841),
        ("Pure CSS3 Sticky Footer", "pure-css3-sticky-footer", 1147392),
        ("CMS pro! - Lightweight Content Management System", "cms-pro-lightweight-content-management-system", 88745),
        ("Estro - jQuery Ken Burns &amp; swipe effect slider", "estro-jquery-ken-burns-swipe-effect-slider", 235111),
        ("UberMenu - WordPress Mega Menu Plugin", "ubermenu-wordpress-mega-menu-plugin", 154703),
    ]),
    ("Photos", [
        ("Touching Technology", "touching-technology", 1043765),
        ("Global Communication", "global-communication", 372514),
        ("Group of dogs and cats", "group-of-dogs-and-cats", 518206),
        ("golf ball and club", "golf-ball-and-club", 629731),
        ("Touchscreen Technology", "touchscreen-technology", 853340),
        ("Five Goldfishes Moving To Better Waters", "five-goldfishes-moving-to-better-waters", 1764925),
        ("Fresh Fish", "fresh-fish", 241389),
        ("Modern Interior", "modern-interior", 1958302),
        ("Panoramic View Of Beautiful Skyscrapers", "panoramic-view-of-beautiful-skyscrapers", 2210457),
        ("Alert Deer", "alert-deer", 460188),
    ]),
]

# Entries that have always gone without the referral query: (document, list, position).
WITHOUT_REFERRAL = {("Items", "Unity3D", 9), ("Extra", "Code", 4)}

# Blanks that have always trailed some lines; readers must take them in their stride.
TRAILING_AFTER_ENTRY = {("Icons", 9): "    ", ("StockFootage", 21): "    ", (".NET", 14): "    ", ("Apps", 1): "    "}
TRAILING_AFTER_LIST = {"PSDTemplates": "  "}

PROLOG = '<?xml version="1.0" encoding="iso-8859-1"?>'
ROOT_NAME = "VelmoraItems"
CRLF = "\r\n"


def read_marketplaces():
    """The marketplace table's rows as (name, address, top list), in its order."""
    settings = (ROOT / "app" / "settings.h").read_text(encoding="ascii")
    values = dict(re.findall(r'constexpr\s+std::string_view\s+(\w+)\s*=\s*"([^"]*)"', settings))
    text = (ROOT / "app" / "marketplaces.h").read_text(encoding="ascii")
    table = re.search(r"Marketplaces\[\] = \{\n(.*?)\n\};", text, flags=re.S)
    lines = table.group(1).splitlines() if table else []
    rows = [re.match(r'\s*\{"([^"]+)", Settings::(\w+), "([^"]+)",', line) for line in lines]
    if not rows or not all(rows):
        sys.exit("app/marketplaces.h: the marketplace table has a row this cannot read, or none")
    rows = [row.groups() for row in rows]
    for name in [setting for _, setting, _ in rows] + ["ReferralQuery"]:
        if name not in values:
            sys.exit(f"app/settings.h has no {name}")
    return [(name, values[setting], top_list) for name, setting, top_list in rows], values["ReferralQuery"]


def document_bytes(name, lists):
    """lists: [(element, [(title, url), ...])]"""
    lines = [PROLOG, f"<{ROOT_NAME}>"]
    for element, entries in lists:
        lines.append(f"  <{element}>")
        for i, (title, url) in enumerate(entries):
            tail = TRAILING_AFTER_ENTRY.get((element, i), "") if name == "Items" else ""
            lines.append(f'    <Item{i} URL="{url}">{title}</Item{i}>{tail}')
        tail = TRAILING_AFTER_LIST.get(element, "") if name == "Items" else ""
        lines.append(f"  </{element}>{tail}")
    lines.append(f"</{ROOT_NAME}>")
    data = "".join(line + CRLF for line in lines).encode("ascii")
    if any(b > 126 or (b < 32 and b not in (10, 13)) for b in data):
        sys.exit(f"{name}: a byte outside printable ASCII")
    return data, len(lines)


def check_path(path):
    if not re.fullmatch(r"(/[a-z0-9-]+)+", path):
        sys.exit(f"bad path {path}")


def main():
    check = sys.argv[1:] == ["--check"]
    if sys.argv[1:] and not check:
        sys.exit("usage: generate.py [--check]")
    marketplaces, referral = read_marketplaces()
    address_of = {name: address for name, address, _ in marketplaces}
    seen = {}

    def address(document, element, position, host, path):
        check_path(path)
        url = host + path + ("" if (document, element, position) in WITHOUT_REFERRAL else referral)
        seen.setdefault(url, []).append((document, element, position))
        return url

    items = []
    for element, market, prefix, entries in ITEMS:
        host = address_of[market]
        rows = []
        for i, (title, slug) in enumerate(entries):
            path = slug if prefix is None else prefix + slug
            rows.append((title, address("Items", element, i, host, path)))
        items.append((element, rows))

    if [element for element, _ in EXTRA] != [top_list for _, _, top_list in marketplaces]:
        sys.exit("the top lists are not those of the marketplace table, in its order")
    extra = []
    numbers = set()
    trailing_hyphens = 0
    for (element, entries), (_, host, _) in zip(EXTRA, marketplaces):
        rows = []
        for i, (title, slug, number) in enumerate(entries):
            if not 1000 <= number <= 9999999 or number in numbers:
                sys.exit(f"item number {number} of {element} {i} is out of range or taken")
            numbers.add(number)
            trailing_hyphens += slug.endswith("-")
            rows.append((title, address("Extra", element, i, host, f"/item/{slug}/{number}")))
        extra.append((element, rows))

    shared = {url: where for url, where in seen.items() if len(where) > 1}
    if len(shared) != 1 or len(next(iter(shared.values()))) != 2:
        sys.exit(f"exactly one address may be shared by two entries: {shared}")
    if trailing_hyphens != 5:
        sys.exit(f"{trailing_hyphens} top-list slugs end in a hyphen, not 5")

    stale = []
    for name, lists in (("Items", items), ("Extra", extra)):
        path = ROOT / "resources" / f"{name}.xml"
        data, line_count = document_bytes(name, lists)
        if check:
            if not path.is_file() or path.read_bytes() != data:
                stale.append(f"resources/{name}.xml")
        else:
            path.write_bytes(data)
            print(f"{name}.xml: {line_count} lines, {sum(len(rows) for _, rows in lists)} entries")
    if stale:
        sys.exit(f"{', '.join(stale)} differ from what tools/catalogs/generate.py writes: run it and review the diff")

if __name__ == "__main__":
    main()
