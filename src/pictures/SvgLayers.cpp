#include "pictures/SvgLayers.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {

namespace {

// The presentation attributes a text takes from its groups.
const char* const kInherited[] = {"fill",      "fill-opacity", "stroke",      "stroke-width", "font-family",
                                  "font-size", "font-weight",  "text-anchor", "opacity",      "font-style"};

// Properties that change nothing on a filled text without a stroke.
const char* const kStrokeOnly[] = {"stroke-linejoin",  "stroke-linecap",    "stroke-miterlimit",
                                   "stroke-dasharray", "stroke-dashoffset", "stroke-opacity"};

// Attributes of every element that the texts below it follow here.
const char* const kFollowed[] = {"id", "transform"};

// The root's own attributes, and a text's place.
const char* const kRootOnly[] = {"version", "baseProfile",         "width", "height",
                                 "viewBox", "preserveAspectRatio", "x",     "y"};
const char* const kTextOnly[] = {"x", "y"};
const char* const kGroupOnly[] = {"id"}; // nothing besides the common ones

template <size_t N> bool among(const char* const (&names)[N], QStringView name)
{
    return std::any_of(std::begin(names), std::end(names),
                       [&](const char* n) { return name == QLatin1String(n); });
}

using Attributes = std::vector<std::pair<QString, QString>>;

QString valueOf(const Attributes& attributes, const QString& name)
{
    for (auto it = attributes.rbegin(); it != attributes.rend(); ++it)
        if (it->first == name)
            return it->second;
    return {};
}

// What an element hands down to its content: the inherited presentation
// attributes, the transform to picture units, and whether everything on
// the way down is understood here.
struct Inherited {
    Attributes style;
    QTransform transform;
    bool understood = true;
};

// An SVG transform list (translate, scale, rotate, matrix, skewX/Y).
QTransform parseTransform(const QString& text)
{
    static const QRegularExpression item(QStringLiteral(R"((\w+)\s*\(([^)]*)\))"));
    static const QRegularExpression separator(QStringLiteral(R"([\s,]+)"));
    QTransform result;
    for (auto it = item.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        std::vector<double> v;
        for (const QString& n : m.captured(2).split(separator, Qt::SkipEmptyParts))
            v.push_back(n.toDouble());
        const QString name = m.captured(1);
        QTransform t;
        if (name == QLatin1String("translate") && !v.empty())
            t.translate(v[0], v.size() > 1 ? v[1] : 0.0);
        else if (name == QLatin1String("scale") && !v.empty())
            t.scale(v[0], v.size() > 1 ? v[1] : v[0]);
        else if (name == QLatin1String("rotate") && !v.empty()) {
            if (v.size() >= 3)
                t.translate(v[1], v[2]);
            t.rotate(v[0]);
            if (v.size() >= 3)
                t.translate(-v[1], -v[2]);
        } else if (name == QLatin1String("matrix") && v.size() >= 6)
            t = QTransform(v[0], v[1], v[2], v[3], v[4], v[5]);
        else if (name == QLatin1String("skewX") && !v.empty())
            t.shear(std::tan(qDegreesToRadians(v[0])), 0);
        else if (name == QLatin1String("skewY") && !v.empty())
            t.shear(0, std::tan(qDegreesToRadians(v[0])));
        // Each item applies before the ones to its left.
        result = t * result;
    }
    return result;
}

// What an element hands down: its parent's, then its own presentation
// attributes, then its `style` declarations, which win over attributes as
// they do in Qt's renderer. `own` lists the element's own attributes
// besides the common ones.
template <size_t N>
Inherited inherit(const Inherited& parent, const QXmlStreamAttributes& attributes,
                  const char* const (&own)[N])
{
    Inherited next{parent.style,
                   parseTransform(attributes.value(QLatin1String("transform")).toString()) * parent.transform,
                   parent.understood};
    QString declarations;
    for (const QXmlStreamAttribute& a : attributes) {
        const QStringView name = a.qualifiedName();
        if (among(kInherited, name))
            next.style.emplace_back(name.toString(), a.value().toString());
        else if (name == QLatin1String("style"))
            declarations = a.value().toString();
        else if (!among(kStrokeOnly, name) && !among(kFollowed, name) && !among(own, name) &&
                 !name.startsWith(QLatin1String("xmlns")))
            next.understood = false;
    }
    for (const QString& declaration : declarations.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype colon = declaration.indexOf(QLatin1Char(':'));
        const QString name = declaration.left(colon).trimmed();
        const QString value = declaration.mid(colon + 1).trimmed();
        if (colon < 0 && name.isEmpty())
            continue; // blanks between semicolons
        if (colon < 0 || value.contains(QLatin1Char('!')) || value.contains(QLatin1String("/*")))
            next.understood = false; // no value, !important, a comment
        else if (among(kInherited, name))
            next.style.emplace_back(name, value);
        else if (!among(kStrokeOnly, name))
            next.understood = false;
    }
    return next;
}

// The text run for a <text> element, if the painter can draw it exactly as
// the renderer would: a solid fill, no stroke and no opacity above it.
bool plainText(const Inherited& text, const QString& content, SvgTextRun* run)
{
    const Attributes& style = text.style;
    for (const auto& [name, value] : style)
        if (value == QLatin1String("inherit"))
            return false;
    const QString stroke = valueOf(style, QStringLiteral("stroke"));
    if (!stroke.isEmpty() && stroke != QLatin1String("none"))
        return false;
    const QString opacity = valueOf(style, QStringLiteral("opacity"));
    if (!opacity.isEmpty() && opacity.toDouble() != 1.0)
        return false;
    QString fill = valueOf(style, QStringLiteral("fill"));
    if (fill.isEmpty())
        fill = QStringLiteral("black");
    const QColor colour(fill);
    if (!colour.isValid() || fill == QLatin1String("none"))
        return false;
    const QString size = valueOf(style, QStringLiteral("font-size"));
    bool sizeOk = false;
    run->size = size.toDouble(&sizeOk);
    if (!sizeOk || run->size <= 0)
        return false;

    QStringList families;
    for (QString family : valueOf(style, QStringLiteral("font-family")).split(QLatin1Char(','))) {
        family = family.trimmed();
        if (family.size() >= 2 && (family.front() == QLatin1Char('\'') || family.front() == QLatin1Char('"')))
            family = family.mid(1, family.size() - 2);
        if (!family.isEmpty())
            families << family;
    }
    if (!families.isEmpty())
        run->font.setFamilies(families);
    run->font.setPixelSize(100);
    const QString weight = valueOf(style, QStringLiteral("font-weight"));
    if (weight == QLatin1String("bold") || weight.toInt() >= 600)
        run->font.setWeight(QFont::Bold);
    const QString slant = valueOf(style, QStringLiteral("font-style"));
    if (slant == QLatin1String("italic") || slant == QLatin1String("oblique"))
        run->font.setStyle(QFont::StyleItalic);

    const QString anchor = valueOf(style, QStringLiteral("text-anchor"));
    run->anchor = anchor == QLatin1String("middle") ? Qt::AlignHCenter
                  : anchor == QLatin1String("end")  ? Qt::AlignRight
                                                    : Qt::AlignLeft;
    run->fill = colour;
    const QString fillOpacity = valueOf(style, QStringLiteral("fill-opacity"));
    run->opacity = fillOpacity.isEmpty() ? 1.0 : std::clamp(fillOpacity.toDouble(), 0.0, 1.0);
    run->transform = text.transform;
    run->text = content.simplified();
    return true;
}

bool seeThrough(const Attributes& style)
{
    for (const auto& [name, value] : style)
        if (name == QLatin1String("opacity") && value.toDouble() != 1.0)
            return true;
    return false;
}

void copyAttributes(QXmlStreamWriter& out, const QXmlStreamAttributes& attributes)
{
    for (const QXmlStreamAttribute& a : attributes)
        out.writeAttribute(a.qualifiedName().toString(), a.value().toString());
}

// A piece of the document kept to be written again.
struct Token {
    QXmlStreamReader::TokenType type;
    QString name; // start element
    QXmlStreamAttributes attributes;
    QString text; // characters
};

Token tokenOf(const QXmlStreamReader& in)
{
    return {in.tokenType(), in.name().toString(), in.attributes(), in.text().toString()};
}

void replay(QXmlStreamWriter& out, const std::vector<Token>& tokens)
{
    for (const Token& t : tokens) {
        if (t.type == QXmlStreamReader::StartElement) {
            out.writeStartElement(t.name);
            copyAttributes(out, t.attributes);
        } else if (t.type == QXmlStreamReader::EndElement) {
            out.writeEndElement();
        } else if (t.type == QXmlStreamReader::Characters) {
            out.writeCharacters(t.text);
        }
    }
}

// The <defs>, which every part repeats for its gradients; nothing when the
// document cannot be read. `sheet` tells whether it has a style sheet.
std::optional<std::vector<Token>> definitions(const QByteArray& svg, bool* sheet)
{
    std::vector<Token> defs;
    QXmlStreamReader in(svg);
    int depth = 0;
    while (!in.atEnd()) {
        const auto token = in.readNext();
        if (token == QXmlStreamReader::StartElement && in.name() == QLatin1String("style"))
            *sheet = true;
        if (token == QXmlStreamReader::StartElement && (depth > 0 || in.name() == QLatin1String("defs"))) {
            ++depth;
            defs.push_back(tokenOf(in));
        } else if (token == QXmlStreamReader::EndElement && depth > 0) {
            defs.push_back(tokenOf(in));
            --depth;
        } else if (token == QXmlStreamReader::Characters && depth > 0 && !in.isWhitespace()) {
            defs.push_back(tokenOf(in));
        }
    }
    if (in.hasError())
        return std::nullopt;
    return defs;
}

// How much of a long picture goes into one part: its source text plus a
// share for every element (each shape costs the PDF a few hundred bytes of
// state besides its coordinates). Small enough that a part's PDF drawing
// stays well inside the 32 KB that deflate looks back.
constexpr qint64 kPartCost = 4000;
constexpr qint64 kElementCost = 300;

// Reads the document once, writing what the renderer draws into parts (each
// a whole SVG document: the root, the <defs> and the open groups around its
// elements) and taking the plain texts out between them.
class Splitter {
  public:
    Splitter(const QByteArray& svg, std::vector<Token> defs, bool texts)
        : in_(svg), defs_(std::move(defs)), takeTexts_(texts)
    {
    }

    std::unique_ptr<SvgLayers> run()
    {
        while (!in_.atEnd()) {
            const auto token = in_.readNext();
            if (token == QXmlStreamReader::StartElement) {
                if (!startElement())
                    return nullptr;
            } else if (token == QXmlStreamReader::EndElement) {
                if (!endElement())
                    break; // the root's end
            } else if (token == QXmlStreamReader::Characters && skipDepth_ == 0 && !open_.empty() &&
                       !in_.isWhitespace()) {
                out_->writeCharacters(in_.text().toString());
            }
        }
        if (in_.hasError() || !rootSeen_)
            return nullptr;
        open_.clear();
        endPart();
        if (layers_->texts == 0 && layers_->items.size() < 2)
            return nullptr;
        return std::move(layers_);
    }

  private:
    struct Open {
        QString name;
        QXmlStreamAttributes attributes;
    };

    bool startElement()
    {
        const QString name = in_.name().toString();
        if (!rootSeen_)
            return startRoot(name);
        if (skipDepth_ > 0 || name == QLatin1String("defs") || name == QLatin1String("title")) {
            ++skipDepth_;
            return true;
        }
        const Inherited& parent = inherited_.back();
        // A long picture is cut into parts of a few kilobytes, so that rows
        // of it can be written part by part. Never inside a see-through
        // group: its halves would be blended apart.
        if (partHasContent_ &&
            in_.characterOffset() - partStart_ + partElements_ * kElementCost > kPartCost &&
            !seeThrough(parent.style)) {
            endPart();
            beginPart();
        }
        ++partElements_;
        if (name == QLatin1String("text")) {
            readText(inherit(parent, in_.attributes(), kTextOnly));
            return true;
        }
        Inherited next = inherit(parent, in_.attributes(), kGroupOnly);
        // Only a group draws all its content (a <switch>, say, chooses).
        next.understood = next.understood && name == QLatin1String("g");
        out_->writeStartElement(name);
        copyAttributes(*out_, in_.attributes());
        open_.push_back({name, in_.attributes()});
        inherited_.push_back(std::move(next));
        partHasContent_ = true;
        return true;
    }

    bool startRoot(const QString& name)
    {
        if (name != QLatin1String("svg"))
            return false;
        rootSeen_ = true;
        root_ = {name, {}};
        for (const QXmlStreamAttribute& a : in_.attributes())
            if (a.qualifiedName() != QLatin1String("xmlns"))
                root_.attributes.append(a);
        Inherited top = inherit(Inherited{}, in_.attributes(), kRootOnly);
        // The viewBox places the picture; a transform on the root is not
        // followed here.
        top.understood =
            top.understood && takeTexts_ && !in_.attributes().hasAttribute(QLatin1String("transform"));
        top.transform = QTransform();
        inherited_.push_back(std::move(top));
        beginPart();
        return true;
    }

    // A <text>: taken out when it is plain, else written into the part
    // with everything inside it (a text with child elements, such as a
    // tspan, keeps its layout only in the renderer).
    void readText(const Inherited& text)
    {
        const QXmlStreamAttributes attributes = in_.attributes();
        std::vector<Token> inner;
        QString content;
        bool onlyCharacters = true;
        for (int depth = 1; depth > 0 && !in_.atEnd();) {
            const auto t = in_.readNext();
            if (t == QXmlStreamReader::StartElement) {
                ++depth;
                onlyCharacters = false;
            } else if (t == QXmlStreamReader::EndElement && --depth == 0) {
                break;
            } else if (t == QXmlStreamReader::Characters) {
                content += in_.text();
            }
            inner.push_back(tokenOf(in_));
        }
        SvgTextRun run;
        run.at = QPointF(attributes.value(QLatin1String("x")).toDouble(),
                         attributes.value(QLatin1String("y")).toDouble());
        if (onlyCharacters && text.understood && plainText(text, content, &run)) {
            endPart();
            layers_->items.emplace_back(std::move(run));
            ++layers_->texts;
            beginPart();
            return;
        }
        out_->writeStartElement(QStringLiteral("text"));
        copyAttributes(*out_, attributes);
        replay(*out_, inner);
        out_->writeEndElement();
        partHasContent_ = true;
    }

    // False at the root's end.
    bool endElement()
    {
        if (skipDepth_ > 0) {
            --skipDepth_;
            return true;
        }
        if (open_.empty())
            return false;
        out_->writeEndElement();
        open_.pop_back();
        inherited_.pop_back();
        return true;
    }

    void beginPart()
    {
        part_.clear();
        out_ = std::make_unique<QXmlStreamWriter>(&part_);
        out_->writeStartDocument();
        out_->writeStartElement(root_.name);
        out_->writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
        copyAttributes(*out_, root_.attributes);
        replay(*out_, defs_);
        for (const Open& g : open_) {
            out_->writeStartElement(g.name);
            copyAttributes(*out_, g.attributes);
        }
        partHasContent_ = false;
        partStart_ = in_.characterOffset();
        partElements_ = 0;
    }

    void endPart()
    {
        for (size_t i = 0; i < open_.size(); ++i)
            out_->writeEndElement();
        out_->writeEndElement();
        out_->writeEndDocument();
        if (!partHasContent_)
            return;
        auto renderer = std::make_unique<QSvgRenderer>(part_);
        renderer->setAspectRatioMode(Qt::IgnoreAspectRatio);
        layers_->items.emplace_back(std::move(renderer));
    }

    QXmlStreamReader in_;
    const std::vector<Token> defs_;
    const bool takeTexts_;
    std::unique_ptr<SvgLayers> layers_ = std::make_unique<SvgLayers>();

    Open root_;
    bool rootSeen_ = false;
    std::vector<Open> open_;           // open elements below the root
    std::vector<Inherited> inherited_; // what each of them hands down
    int skipDepth_ = 0;                // inside <defs> or <title>

    QByteArray part_;
    std::unique_ptr<QXmlStreamWriter> out_;
    bool partHasContent_ = false;
    qint64 partStart_ = 0;
    qint64 partElements_ = 0;
};

} // namespace

std::unique_ptr<SvgLayers> splitSvg(const QByteArray& svg)
{
    bool sheet = false;
    auto defs = definitions(svg, &sheet);
    if (!defs)
        return nullptr;
    // A style sheet can reach any text; its texts stay with the renderer.
    return Splitter(svg, std::move(*defs), !sheet).run();
}

} // namespace platform
