// Trovella thumbnail maker: the titles of the top lists, read from the top-list catalog.
#include "top_lists.h"

#include <array>
#include <utility>

namespace {

// Turns the catalog's text into lists of titles, line by line rather than with an XML parser.
// ReadTopLists tells lines apart by how they begin, has LoneTag pick out tags without attributes,
// looks up the image list in this table through ImageListFor and passes titles through
// DecodeReferences. The state carried from line to line is the index of the open list: a start tag
// sets it, the matching end tag clears it, and entries are added to that list.
const std::array<std::pair<const char*, const char*>, 8> kImageLists = {{
    {"Flash", "Activeden"},
    {"Music", "Audiojungle"},
    {"Templates", "Themeforest"},
    {"Movies", "Videohive"},
    {"Graphics", "Graphicsriver"},
    {"3DModels", "ThreeDOcean"},
    {"Code", "Codecanyon"},
    {"Photos", "Photodune"},
}};

// The name inside a tag that stands alone on its line, "<Name>" or "</Name>".
bool LoneTag(QByteArrayView line, bool closing, QByteArray* name) {
    const QByteArrayView open = closing ? QByteArrayView("</") : QByteArrayView("<");
    // Rejects a tag without a name: "<>" has 2 characters and "</>" has 3, in both cases just the
    // brackets.
    if (!line.startsWith(open) || !line.endsWith('>') || line.size() <= open.size() + 1)
        return false;
    const QByteArrayView inner = line.sliced(open.size(), line.size() - open.size() - 1);
    // A space means attributes and an inner bracket means more than one tag; the slash test keeps
    // "</Code>" from passing as a start tag named "/Code".
    if (inner.contains(' ') || inner.contains('<') || inner.contains('>') || inner.startsWith('/'))
        return false;
    *name = inner.toByteArray();
    return true;
}

} // namespace

QString ImageListFor(QStringView element) {
    for (const auto& [name, list] : kImageLists)
        if (element.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(list);
    return {};
}

QString DecodeReferences(QByteArrayView text) {
    static const std::array<std::pair<QByteArrayView, char>, 5> references = {{
        {"&amp;", '&'},
        {"&apos;", '\''},
        {"&quot;", '"'},
        {"&lt;", '<'},
        {"&gt;", '>'},
    }};
    QByteArray plain;
    plain.reserve(text.size());
    qsizetype at = 0;
    // One pass, so a character just produced is not read again: "&amp;lt;" becomes "&lt;", not
    // "<".
    while (at < text.size()) {
        bool replaced = false;
        if (text[at] == '&') {
            for (const auto& [reference, character] : references) {
                if (text.sliced(at).startsWith(reference)) {
                    plain += character;
                    at += reference.size();
                    replaced = true;
                    break;
                }
            }
        }
        // An ampersand that starts none of the five references is copied like other text, as in
        // "R&B".
        if (!replaced)
            plain += text[at++];
    }
    return QString::fromLatin1(plain);
}

bool ReadTopLists(const QByteArray& text, QList<TopList>* lists, QString* error) {
    lists->clear();
    qsizetype open = -1; // index of the list whose entries come next
    int lineNumber = 0;
    const auto fail = [&](const QString& why) {
        *error = QStringLiteral("line %1: %2").arg(lineNumber).arg(why);
        return false;
    };
    for (const QByteArray& line : text.split('\n')) {
        // Counted before blank lines are skipped, so that messages give the line's place in the
        // file.
        ++lineNumber;
        const QByteArray trimmed = line.trimmed();
        QByteArray name;
        if (trimmed.isEmpty() || trimmed.startsWith("<?"))
            continue;
        if (trimmed.startsWith("<Item")) {
            if (open < 0)
                return fail(QStringLiteral("entry outside a list"));
            // The title runs from the end of the start tag to the last end tag on the line.
            const qsizetype quoteEnd = trimmed.indexOf('"', trimmed.indexOf('"') + 1);
            // Searching from the closing quote passes over a '>' inside the first attribute value.
            // In <Item N="1">Foo</Item> the quote ends at 10, the title starts at 12 and ends at
            // 15. Without a '>' the result is -1 + 1 = 0, which the check below rejects.
            const qsizetype titleStart = trimmed.indexOf('>', quoteEnd < 0 ? 0 : quoteEnd) + 1;
            const qsizetype titleEnd = trimmed.lastIndexOf("</");
            if (quoteEnd < 0 || titleStart <= 0 || titleEnd < titleStart)
                return fail(QStringLiteral("entry line not understood"));
            (*lists)[open].titles.append(
                DecodeReferences(QByteArrayView(trimmed).sliced(titleStart, titleEnd - titleStart)));
        } else if (LoneTag(trimmed, true, &name)) {
            // End tags of other elements leave the list open.
            if (open >= 0 && name == (*lists)[open].element.toLatin1())
                open = -1;
        } else if (LoneTag(trimmed, false, &name)) {
            // Looks at the untrimmed line: a list's tag is indented by exactly two spaces, and
            // lone start tags at other depths are passed over.
            if (line.startsWith("  ") && !line.startsWith("   ")) {
                const QString element = QString::fromLatin1(name);
                const QString imageList = ImageListFor(element);
                if (imageList.isEmpty())
                    return fail(QStringLiteral("no image list for the top list %1").arg(element));
                lists->append(TopList{element, imageList, {}});
                open = lists->size() - 1;
            }
        } else {
            return fail(QStringLiteral("line not understood"));
        }
    }
    return true;
}
