/*
 * Copies the description of a control from the view state (Steuerelement) onto its Qt widget:
 * entries, selection, text, width, colours, tooltip, enabled state and visibility. Each property
 * is compared before it is set, so an unchanged widget is left alone. Signals are blocked while
 * the copy is made, so it does not come back as user input. Dynamic properties recorded by
 * EntwurfMerken keep each widget's design width and palette, and a description without a width or
 * colour brings the widget back to them. Spiegel collects the named children of a root widget and
 * finds them by object name.
 */
#include "ui/spiegel.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QTextEdit>

namespace kl::ui {

namespace {

// Names of the dynamic properties stored on widgets: the design width and palette, which
// EntwurfMerken sets, and whether a label resizes with its text.
constexpr const char* kBreite = "kl_entwurfsbreite";
constexpr const char* kPalette = "kl_entwurfspalette";
constexpr const char* kAutoGroesse = "kl_autogroesse";

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QStringList Zeilen(const std::vector<std::string>& v) {
    QStringList l;
    l.reserve(static_cast<qsizetype>(v.size()));
    for (const auto& e : v) l << QString::fromStdString(e);
    return l;
}

// True only when the count and every item's text match in order; a mismatch makes the caller
// rebuild the list, which resets the selection.
bool GleicheEintraege(const QComboBox* c, const QStringList& l) {
    if (c->count() != l.size()) return false;
    for (int i = 0; i < c->count(); ++i)
        if (c->itemText(i) != l[i]) return false;
    return true;
}

bool GleicheEintraege(const QListWidget* c, const QStringList& l) {
    if (c->count() != l.size()) return false;
    for (int i = 0; i < c->count(); ++i)
        if (c->item(i)->text() != l[i]) return false;
    return true;
}

// Which palette roles carry a widget's background and its text.
void FarbenSetzen(QWidget* w, const Steuerelement& s) {
    // Starts from the recorded design palette when there is one, so a colour the description
    // leaves out goes back to the design instead of keeping an earlier mirror's.
    QPalette pal = w->property(kPalette).isValid() ? w->property(kPalette).value<QPalette>() : w->palette();
    bool fuellen = w->autoFillBackground();
    if (s.farbe) {
        const QColor c = QtFarbe(*s.farbe);
        // Editable fields and lists paint their field in Base, combo boxes in both Base and
        // Button, and push buttons in Button; any other widget gets Window and must fill its
        // background for the colour to show.
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
            qobject_cast<QListWidget*>(w)) {
            pal.setColor(QPalette::Base, c);
        } else if (qobject_cast<QComboBox*>(w)) {
            pal.setColor(QPalette::Base, c);
            pal.setColor(QPalette::Button, c);
        } else if (qobject_cast<QPushButton*>(w)) {
            pal.setColor(QPalette::Button, c);
        } else {
            pal.setColor(QPalette::Window, c);
            fuellen = true;
        }
    }
    // The text colour goes into all three text roles, so it applies whichever role the style draws
    // with.
    if (s.schriftfarbe) {
        const QColor c = QtFarbe(*s.schriftfarbe);
        pal.setColor(QPalette::WindowText, c);
        pal.setColor(QPalette::Text, c);
        pal.setColor(QPalette::ButtonText, c);
    }
    if (w->palette() != pal) w->setPalette(pal);
    // Because fuellen starts from the current setting, a widget once switched to filling keeps
    // filling after its colour is removed.
    if (w->autoFillBackground() != fuellen) w->setAutoFillBackground(fuellen);
}

// A reported control (the check report, the hours' verdict) tells assistive
// technology that its text changed, so that a screen reader reads it out.
void Melden(QWidget* w, const QString& vorher, const QString& jetzt) {
    // Only widgets with the kMeldet property set report, and a change to an empty text is not
    // announced.
    if (!w->property(kMeldet).toBool() || jetzt.isEmpty()) return;
    if (qobject_cast<QPlainTextEdit*>(w)) {
        // A plain text edit sends a text update with the old and new text, any other widget a name
        // change; both then send an alert.
        QAccessibleTextUpdateEvent text(w, 0, vorher, jetzt);
        QAccessible::updateAccessibility(&text);
    } else {
        QAccessibleEvent name(w, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&name);
    }
    QAccessibleEvent alarm(w, QAccessible::Alert);
    QAccessible::updateAccessibility(&alarm);
}

void TextSetzen(QWidget* w, const Steuerelement& s) {
    const QString text = QString::fromStdString(s.text);
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text() != text) {
            const QString vorher = l->text();
            l->setText(text);
            Melden(l, vorher, text);
            // A self-sizing label is adjusted only when its text has actually changed.
            if (l->property(kAutoGroesse).toBool()) l->adjustSize();
        }
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (e->text() != text) {
            e->setText(text);
            // After a new text the cursor goes to position 0, so a long text shows its beginning
            // rather than its end.
            AnfangZeigen(e);
        }
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        if (b->text() != text) {
            const QString vorher = b->text();
            b->setText(text);
            Melden(b, vorher, text);
        }
    }
}

}  // namespace

// True when the widget's value differs from the description's; for a combo box, a difference in
// either the text or the index counts.
bool WertWeichtAb(const QWidget* w, const Steuerelement& s) {
    if (const auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText() != QString::fromStdString(s.text) || c->currentIndex() != s.index;
    if (const auto* l = qobject_cast<const QListWidget*>(w)) return l->currentRow() != s.index;
    if (const auto* cb = qobject_cast<const QCheckBox*>(w)) return cb->isChecked() != s.markiert;
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) return e->text() != QString::fromStdString(s.text);
    // Buttons carry no value: every press counts.
    return true;
}

void AnfangZeigen(QWidget* w) {
    QLineEdit* e = qobject_cast<QLineEdit*>(w);
    // For a combo box its line edit is used; a non-editable combo box has none, and then nothing
    // happens.
    if (auto* c = qobject_cast<QComboBox*>(w)) e = c->lineEdit();
    if (e) e->setCursorPosition(0);
}

QColor QtFarbe(const Farbe& f) { return QColor(f.r, f.g, f.b); }

// Records the current width and palette; later mirrors fall back to them when a description gives
// no width or colour.
void EntwurfMerken(QWidget* w) {
    w->setProperty(kBreite, w->width());
    w->setProperty(kPalette, QVariant::fromValue(w->palette()));
}

void SteuerelementSpiegeln(QWidget* w, const Steuerelement& s) {
    if (!w) return;
    // Signals stay blocked until the function returns, so setting an index, a text or a check
    // state does not reach the event handlers.
    const QSignalBlocker sperre(w);

    if (auto* c = qobject_cast<QComboBox*>(w)) {
        const QStringList eintraege = Zeilen(s.eintraege);
        bool neu = false;
        if (!GleicheEintraege(c, eintraege)) {
            c->clear();
            c->addItems(eintraege);
            neu = true;
        }
        // An index beyond the list becomes -1, meaning no selection: index 5 with 3 items clears
        // the selection.
        const int index = s.index < c->count() ? s.index : -1;
        if (c->currentIndex() != index) {
            c->setCurrentIndex(index);
            neu = true;
        }
        const QString text = QString::fromStdString(s.text);
        if (c->isEditable()) {
            if (c->currentText() != text) {
                // The line edit sends its own signals, so it is blocked separately.
                const QSignalBlocker sperreEdit(c->lineEdit());
                c->setEditText(text);
                neu = true;
            }
            // After any change to the entries, the index or the text, the combo box shows the
            // start of its text.
            if (neu) AnfangZeigen(c);
        } else if (index < 0 && !text.isEmpty()) {
            const int i = c->findText(text);
            if (i >= 0) c->setCurrentIndex(i);
        }
        // Items the guidance marks: grey, with the reason as tooltip; they stay choosable.
        for (int i = 0; i < c->count(); ++i) {
            const auto k = static_cast<std::size_t>(i);
            // An item beyond the hint list, or one whose hint is empty, counts as unmarked and
            // loses any earlier grey colour and tooltip.
            const bool markiert = k < s.eintragHinweise.size() && !s.eintragHinweise[k].empty();
            const QVariant farbe = markiert ? QVariant(QColor(Qt::gray)) : QVariant();
            const QVariant hinweis = markiert ? QVariant(QString::fromStdString(s.eintragHinweise[k])) : QVariant();
            if (c->itemData(i, Qt::ForegroundRole) != farbe) c->setItemData(i, farbe, Qt::ForegroundRole);
            if (c->itemData(i, Qt::ToolTipRole) != hinweis) c->setItemData(i, hinweis, Qt::ToolTipRole);
        }
    } else if (auto* l = qobject_cast<QListWidget*>(w)) {
        const QStringList eintraege = Zeilen(s.eintraege);
        if (!GleicheEintraege(l, eintraege)) {
            l->clear();
            l->addItems(eintraege);
        }
        const int index = s.index < l->count() ? s.index : -1;
        if (l->currentRow() != index) l->setCurrentRow(index);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        // Entries, when there are any, take precedence over the text and are joined one per line.
        QString text = s.eintraege.empty() ? QString::fromStdString(s.text) : Zeilen(s.eintraege).join(u'\n');
        if (m->toPlainText() != text) {
            const QString vorher = m->toPlainText();
            m->setPlainText(text);
            Melden(m, vorher, text);
        }
    } else if (auto* cb = qobject_cast<QCheckBox*>(w)) {
        TextSetzen(w, s);
        if (cb->isChecked() != s.markiert) cb->setChecked(s.markiert);
    } else {
        TextSetzen(w, s);
    }

    // A label that grows with its text keeps the width of its text.
    const bool autoGroesse = w->property(kAutoGroesse).toBool();
    // A width in the description always applies; without one, only a widget that does not size
    // itself goes back to its design width, or keeps its current width when none was recorded.
    if (s.breite > 0 || !autoGroesse) {
        const int designBreite = w->property(kBreite).isValid() ? w->property(kBreite).toInt() : w->width();
        const int breite = s.breite > 0 ? s.breite : designBreite;
        if (w->width() != breite) w->resize(breite, w->height());
    }

    FarbenSetzen(w, s);
    const QString hinweis = QString::fromStdString(s.hinweis);
    if (w->toolTip() != hinweis) w->setToolTip(hinweis);
    // WA_Disabled equal to aktiv means the state differs; testing the widget's own flag instead of
    // isEnabled ignores a disabled parent.
    if (w->testAttribute(Qt::WA_Disabled) == s.aktiv) w->setEnabled(s.aktiv);
    // isHidden reflects the widget's own flag, so a child of a window not yet shown is still
    // marked visible or hidden.
    if (w->isHidden() == s.sichtbar) w->setVisible(s.sichtbar);
}

Spiegel::Spiegel(QWidget* wurzel) : wurzel_(wurzel) { Erfassen(); }

// Collects again from scratch; widgets created after this call are not found until it runs again.
void Spiegel::Erfassen() {
    namen_.clear();
    if (!wurzel_) return;
    const auto kinder = wurzel_->findChildren<QWidget*>();
    for (QWidget* w : kinder) {
        // Unnamed widgets are skipped, and of two widgets with the same name the first one in
        // findChildren's order is kept.
        if (!w->objectName().isEmpty() && !namen_.contains(w->objectName())) namen_.insert(w->objectName(), w);
    }
}

// An unknown name gives nullptr.
QWidget* Spiegel::Finde(std::string_view name) const { return namen_.value(Q(name)); }

// Returns false when no widget has the name, so a caller can find controls that have no widget.
bool Spiegel::Spiegeln(std::string_view name, const Steuerelement& s) const {
    QWidget* w = Finde(name);
    if (!w) return false;
    SteuerelementSpiegeln(w, s);
    return true;
}

}  // namespace kl::ui
