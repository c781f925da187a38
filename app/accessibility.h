// What assistive technology reads of the windows' own controls: the styled buttons, the entry list and its entries,
// and the windows, which leave out what only decorates them.
#pragma once

class QLineEdit;
class QMenu;
class QString;
class TListView;

// Installs the interfaces with the toolkit, once; every window calls it before its controls are made.
void InstallAccessibility();

// Names the entry list after the list it shows ("Graphics entries"). Once the list is on screen, also tells
// assistive technology at once what the list now shows and how many entries it holds.
void ReportListShown(TListView* list, const QString& shown);

// The list reports its own focus after its current entry's, and not at all when the focus comes back from a menu:
// once the list has the focus, its current entry is reported again, so that a screen reader names the entry
// Return opens.
void ReportCurrentEntryOnFocus(TListView* list);

// A line edit selects its text when Tab or a shortcut brings the focus, before the focus is reported; a screen
// reader then takes the focus as already told and says nothing. This one selects its text once the focus has been
// reported, and drops its selection unreported as the focus leaves, where a screen reader would say "Text
// unselected" of a box it has left.
void ReportFocusBeforeSelection(QLineEdit* edit);

// A screen reader hears no menu open: it says nothing of the role the toolkit gives a menu, and of the menu's own
// focus and its current choice's, reported together, it acts on the last only. Called just before the menu opens and
// before its choice is made current, this tells assistive technology at once, through the notice of the window the
// menu belongs to, that the menu opens, by its name ("Backgrounds menu").
void ReportMenuOpening(const QMenu* menu);
