#include <QuorvelPlots/font_mapping.h>

#include <QStringList>

#include <array>
#include <cmath>
#include <string>

namespace quorvel {

namespace {

struct FontFamily {
    const char *name;
    QFont::StyleHint hint;
};

// Installed families metric-compatible with the common faces of these names; anything else
// is shown in the sans serif one.
FontFamily familyFor(const std::string &name)
{
    const QString requested = QString::fromStdString(name).trimmed().toLower();
    if (requested == u"times new roman" || requested == u"times")
        return {"Liberation Serif", QFont::Serif};
    if (requested == u"courier new" || requested == u"courier")
        return {"Liberation Mono", QFont::TypeWriter};
    return {"Liberation Sans", QFont::SansSerif};
}

// The Greek letter the Symbol font shows for each Latin letter, a to z and A to Z.
constexpr std::array<char16_t, 26> symbolLower = {
    u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι', u'ϕ', u'κ', u'λ', u'μ',
    u'ν', u'ο', u'π', u'θ', u'ρ', u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ'};
constexpr std::array<char16_t, 26> symbolUpper = {
    u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι', u'ϑ', u'Κ', u'Λ', u'Μ',
    u'Ν', u'Ο', u'Π', u'Θ', u'Ρ', u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ'};

} // namespace

QFont qtFont(const SurfaceFont &font)
{
    const FontFamily family = familyFor(font.name);
    QFont result;
    result.setFamilies({QString::fromLatin1(family.name)});
    result.setStyleHint(family.hint);
    // A size no font can take keeps the default size of the surface state.
    const float size =
        std::isfinite(font.size) && font.size > 0.0f ? font.size : SurfaceFont{}.size;
    result.setPointSizeF(size);
    result.setBold(font.bold);
    result.setUnderline(font.underline);
    return result;
}

bool isSymbolFont(const SurfaceFont &font)
{
    return QString::fromStdString(font.name).trimmed().compare(u"symbol", Qt::CaseInsensitive) == 0;
}

QString symbolFontText(const QString &text)
{
    QString mapped = text;
    for (QChar &c : mapped) {
        const char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z')
            c = QChar(symbolLower[u - u'a']);
        else if (u >= u'A' && u <= u'Z')
            c = QChar(symbolUpper[u - u'A']);
    }
    return mapped;
}

} // namespace quorvel
