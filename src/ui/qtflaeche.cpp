/*
 * Implements the drawing surface on a QPainter for the sheet and the grade table. Font names from
 * the drawing code are mapped to installed families, with a metric-compatible Liberation family
 * taking the place of a missing one, and each answer is cached by name. Pictures are loaded by
 * name from the compiled resources and cached too: an SVG, rendered onto a white RGB888 image at
 * its design size, is preferred over a PNG. Each QtFlaeche keeps its current font, text colour and
 * background and sets them on the painter; text is placed by the upper-left corner of its cell.
 */
#include "ui/qtflaeche.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPen>
#include <QSvgRenderer>

#include "ui/schrift.h"

// The pictures live in a static library; nothing else references their
// resource object, so it is registered explicitly.
static void SheetRessourcenLaden() {
    // Q_INIT_RESOURCE cannot be used inside a namespace, so this function sits outside kl::ui; the
    // static initialiser registers the resource on the first call only.
    static const bool geladen = [] {
        Q_INIT_RESOURCE(ressourcen_sheet);
        return true;
    }();
    (void)geladen;
}

namespace kl::ui {

namespace {

QString AlsQString(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Families the drawing code names, and the metric-compatible free families
// that stand in for them where the original is not installed.
struct Ersatz {
    const char* name;
    const char* ersatz;
};
constexpr Ersatz kErsatz[] = {
    {"Times New Roman", "Liberation Serif"},
    {"Arial", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
};

}  // namespace

void DruckSchriftenEinrichten() {
    // Substitutions are registered on the first call only; font families installed after that call
    // are not looked at.
    static bool eingerichtet = false;
    if (eingerichtet) return;
    eingerichtet = true;
    const QStringList familien = QFontDatabase::families();
    for (const Ersatz& e : kErsatz) {
        const QString name = QString::fromLatin1(e.name);
        const QString ersatz = QString::fromLatin1(e.ersatz);
        // A substitution is added only when the original family is missing and its replacement is
        // installed; when both are missing, nothing changes.
        if (!familien.contains(name, Qt::CaseInsensitive) && familien.contains(ersatz, Qt::CaseInsensitive))
            QFont::insertSubstitution(name, ersatz);
    }
}

QString SchriftFamilie(const QString& name) {
    DruckSchriftenEinrichten();
    // Every answer is cached by name, including names that come back unchanged, so the font
    // database is searched once per name.
    static QHash<QString, QString> gefunden;
    const auto it = gefunden.constFind(name);
    if (it != gefunden.constEnd()) return *it;
    QString familie = name;
    const QStringList familien = QFontDatabase::families();
    // Example: for "Arial" when only Liberation Sans is installed, the result is "Liberation
    // Sans"; a name that is not in the table comes back as given.
    if (!familien.contains(name, Qt::CaseInsensitive)) {
        for (const Ersatz& e : kErsatz) {
            if (name.compare(QString::fromLatin1(e.name), Qt::CaseInsensitive) == 0 &&
                familien.contains(QString::fromLatin1(e.ersatz), Qt::CaseInsensitive)) {
                familie = QString::fromLatin1(e.ersatz);
                break;
            }
        }
    }
    gefunden.insert(name, familie);
    return familie;
}

QImage BildLaden(const QString& name) {
    // A null image is cached as well for a name found in neither form, so a missing picture is
    // looked up only once.
    static QHash<QString, QImage> cache;
    const auto it = cache.constFind(name);
    if (it != cache.constEnd()) return *it;
    SheetRessourcenLaden();
    QImage bild;
    QSvgRenderer svg(QStringLiteral(":/bilder/%1.svg").arg(name));
    if (svg.isValid()) {
        // The sheet's pictures are 24-bit colour images of their design size,
        // stretched into their place on the page.
        const QSize groesse = svg.defaultSize().isValid() ? svg.defaultSize() : QSize(312, 312);
        bild = QImage(groesse, QImage::Format_RGB888);
        // RGB888 has no alpha channel, so transparent parts of the SVG come out white.
        bild.fill(Qt::white);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        svg.render(&p, QRectF(QPointF(0, 0), QSizeF(groesse)));
    } else {
        // Falls back to a PNG of the same name; when that is missing too, the image stays null and
        // Bild draws nothing.
        bild.load(QStringLiteral(":/bilder/%1.png").arg(name));
    }
    cache.insert(name, bild);
    return bild;
}

QColor AlsQColor(const Farbe& f) { return QColor(f.r, f.g, f.b); }

// Puts a default font and a black one-pixel pen on the painter, so drawing works before any setter
// has been called.
QtFlaeche::QtFlaeche(QPainter& maler, double breite, double hoehe) : maler_(maler), breite_(breite), hoehe_(hoehe) {
    DruckSchriftenEinrichten();
    SchriftSetzen(SchriftArt{});
    StiftSetzen(farben::Schwarz, 1);
}

void QtFlaeche::SchriftSetzen(const SchriftArt& s) {
    const QString familie = SchriftFamilie(AlsQString(s.name));
    // Bold text may get a different family from FetteFamilie, for faces whose bold face does not
    // draw heavier.
    QFont f(s.fett ? FetteFamilie(familie) : familie);
    // A zero or negative size becomes 1 point, because QFont does not accept it.
    f.setPointSizeF(s.punkt > 0 ? s.punkt : 1);
    f.setBold(s.fett);
    // Glyph outlines unhinted, so the PDF and the paper keep the font's own metrics.
    f.setHintingPreference(QFont::PreferNoHinting);
    schrift_ = f;
    schriftFarbe_ = AlsQColor(s.farbe);
    maler_.setFont(schrift_);
}

void QtFlaeche::Text(double x, double y, std::string_view utf8) {
    if (utf8.empty()) return;
    const QString t = AlsQString(utf8);
    const QFontMetricsF fm(schrift_, maler_.device());
    // With an opaque background, a rectangle as wide as the text's advance and as high as the font
    // is filled first, in the background colour.
    if (deckend_) maler_.fillRect(QRectF(x, y, fm.horizontalAdvance(t), fm.height()), hintergrund_);
    // Text is drawn with the font colour as the pen; the previous pen is restored afterwards, so
    // Linie keeps its colour and width.
    const QPen alt = maler_.pen();
    maler_.setPen(schriftFarbe_);
    // The surface places the upper-left corner of the text cell; Qt the baseline.
    maler_.drawText(QPointF(x, y + fm.ascent()), t);
    maler_.setPen(alt);
}

double QtFlaeche::TextBreite(std::string_view utf8) {
    return QFontMetricsF(schrift_, maler_.device()).horizontalAdvance(AlsQString(utf8));
}

void QtFlaeche::HintergrundSetzen(const Farbe& f, bool deckend) {
    hintergrund_ = AlsQColor(f);
    deckend_ = deckend;
}

void QtFlaeche::StiftSetzen(const Farbe& f, double breite) {
    QPen stift(AlsQColor(f));
    // Widths count device pixels, whatever the painter's transformation.
    stift.setCosmetic(true);
    // A zero or negative width becomes one pixel.
    stift.setWidthF(breite > 0 ? breite : 1);
    stift.setCapStyle(Qt::SquareCap);
    maler_.setPen(stift);
}

void QtFlaeche::Linie(double x1, double y1, double x2, double y2) { maler_.drawLine(QPointF(x1, y1), QPointF(x2, y2)); }

void QtFlaeche::Rechteck(double x1, double y1, double x2, double y2, const Farbe& f) {
    // Only the given colour fills the rectangle; the pen is not used, so no outline is drawn.
    maler_.fillRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)), AlsQColor(f));
}

void QtFlaeche::Bild(std::string_view name, double x1, double y1, double x2, double y2) {
    const QImage bild = BildLaden(AlsQString(name));
    if (bild.isNull()) return;
    // The picture is stretched into the rectangle between the two corners, whatever its own size.
    maler_.drawImage(QRectF(QPointF(x1, y1), QPointF(x2, y2)), bild);
}

}  // namespace kl::ui
