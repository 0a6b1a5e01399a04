// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator/Abaculator.h"
#include "calculator/OutsideText.h"
#include "shell/TextPlacement.h"

#include <QClipboard>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <optional>
#include <utility>

class QAction;
class QKeyEvent;
class QPainter;

// With ABAC_TRACE_FRAMES set, prints "abac-trace WHAT NANOSECONDS" with the
// monotonic time now on standard error, for the latency benchmarks (bench/popup.sh).
void traceFrame(const char* what);

// The one view of the calculator window: it owns the calculator, turns key events
// into a character and a Ctrl flag, acts on the window-level bindings (hide, history
// panel, lock, quit) and hands every other key to the calculator. It keeps the
// activity time and the lock and escape flags that the window's timer reads, and
// paints the translucent boxes and texts. It does not show or hide anything itself.
class AbacView : public QWidget {
    Q_OBJECT
public:
    using Clock = std::chrono::steady_clock;

    explicit AbacView(QWidget* parent = nullptr);
    ~AbacView() override;

    // What the context menu lists, separators included.
    void setMenuActions(QList<QAction*> actions) { m_menuActions = std::move(actions); }
    Abaculator& calculator() { return m_calculator; }
    const Abaculator& calculator() const { return m_calculator; }
    bool showsActionDescriptions() const { return m_showActionDescriptions; }

    // The character and Ctrl flag a key event stands for: lower-cased, Shift still
    // choosing the symbol, Alt and Super without effect. None for a key with no
    // character (a lone modifier, a dead key).
    static std::optional<std::pair<char16_t, bool>> characterForKey(const QKeyEvent& event);

    // Called by the window on every show.
    void initiateTyping();
    void clear();
    void addCharacter(char16_t c, bool ctrl);

    void senseActivity();
    void ageActivity();
    void swapLock();
    bool locked() const { return m_lock; }
    bool escaped() const { return m_escape; }
    // 0 before any activity.
    double secondsSinceLastActivity() const;

    // The edit commands, on the desktop's clipboard. Copy takes the text exactly as
    // displayed and does not count as activity; paste types the text into the
    // calculator and beeps when there is nothing (or too much) to type.
    // A copy says so: the left caption reads "Copied" for a second.
    void copy();
    void cut();
    void paste();
    // Puts the displayed text on the clipboard (or another selection).
    void writeString(QClipboard::Mode mode = QClipboard::Clipboard) const;
    // Types text as a paste does: with the signs of other programs mapped, unit by
    // unit, not lower-cased, Ctrl false, straight to the calculator, past the window's
    // own bindings. Nothing changes for an empty text or one over kMaxSelectionBytes;
    // at a size limit the rest is refused, with a beep, and the line stays as it stood.
    enum class Reading { Nothing, Typed, Refused };
    Reading readString(const QString& text);
    // Reads a text whose result goes back unseen (outside::calculate), with "=" through
    // the window's key dispatch. The caller has checked its length.
    outside::Reading calculateUnseen(const QString& text);
    // For a text typed beside the calculator (Abaculator::clearedCopy()): the
    // calculator takes what it left, and the history entries it added when asked.
    void takeTyped(Abaculator& beside, bool keepEntries);
    // Whether the key goes to the calculator rather than to a window binding.
    bool isCalculatorKey(char16_t c, bool ctrl) const;
    // Asks for the window's show sequence (showRequested).
    void showAbac();
    // Asks for the preferences window (preferencesRequested), as a click on the
    // caption does.
    void showPreferences();

    // Without a compositor translucent pixels reach the screen black: the boxes are then
    // painted opaque, and the window is cut to their shape (boxRegion).
    void setOpaque(bool opaque);
    QRegion boxRegion() const;

    // Rereads the description flag (the calculator has its bindings anew by then); the
    // view redraws on the next key.
    void preferencesChanged();

    QSize sizeHint() const override;

    // Where the painted texts stand, in the view's coordinates, for a screen reader.
    // The characters from one offset to another of the displayed text:
    QRect displayTextRect(int from, int to) const;
    QRect memoryMarkerRect() const;
    // The left caption's, or the preferences caption's.
    QRect captionRect(bool preferences) const;
    // The description of the binding at this index, or an empty rectangle when it is
    // not shown.
    QRect descriptionRect(int index) const;
    // The description of the binding at this index as painted: cut short with an
    // ellipsis where it is wider than its column (a long name in some languages, or a
    // macro's), which the screen reader still reads whole.
    QString descriptionShown(int index) const;
    // The two captions' texts: the left one says so for a moment after a copy.
    QString leftCaption() const;
    bool showsCopied() const { return m_copiedCaption.isActive(); }
    static QString preferencesCaption();

Q_SIGNALS:
    // The activity time, the lock or the escape flag changed: what the window's
    // timer decides by.
    void activityChanged();
    // What the user asked the application for; its controller acts on them.
    void showRequested();
    void preferencesRequested();
    void historyToggleRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Nothing painted depends on the focus: unlike QWidget's, these ask for no redraw,
    // which would paint every show twice.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The boxes, the captions and the binding descriptions, as they stand.
    const QImage& staticLayer() const;
    void drawStringRight(QPainter& painter) const;
    void drawMemory(QPainter& painter) const;
    void drawKeyDescriptions(QPainter& painter) const;
    // The preferences caption's width in the text typeface: where it stands and takes
    // clicks follows it.
    double preferencesCaptionWidth() const;
    struct Typeface {
        QFont font;
        TextPlacement placement;
    };
    // Helvetica at this pixel size, or the system font where there is none.
    static Typeface typeface(int pixelSize);
    // The text typeface with its line height grown for binding descriptions that
    // another font draws (Chinese or Japanese next to Latin letters), whose glyphs
    // stand taller: their lines would touch.
    Typeface descriptionTypeface() const;
    // The three text sizes and the metrics of the two expression sizes.
    struct Typefaces {
        // Out of line: an optional of it is made inside this class, where a nested
        // struct with member initializers is not yet complete to every compiler.
        Typefaces();
        Typeface large;
        Typeface small;
        Typeface text;
        QFontMetricsF largeMetrics;
        QFontMetricsF smallMetrics;
    };
    // Resolved on first use: finding the fonts opens many font files, which must
    // not delay taking the hot key at start-up.
    const Typefaces& typefaces() const;
    // What the first frame needs, made while the application is idle after start.
    void prepareFirstFrame();
    // Draws text hanging from the top of a rectangle given in bottom-left coordinates.
    void drawText(QPainter& painter, const QRectF& bottomLeftRect, const Typeface& face,
                  const QString& text) const;
    // Where drawText puts one line of the text, or the part of it from one offset to
    // another, in Qt's coordinates.
    QRectF textBox(const QRectF& bottomLeftRect, const Typeface& face, QStringView line,
                   int from = 0, int to = -1) const;
    // The rectangle the displayed text hangs from, and the size it is drawn at.
    std::pair<QRectF, const Typeface*> displayTextPlace(const QString& text) const;
    // Redraws, and tells a screen reader what changed.
    void showChanges();

    Abaculator m_calculator;
    bool m_showActionDescriptions = false;
    bool m_lock = false;
    bool m_escape = false;
    std::optional<Clock::time_point> m_lastActivity;
    QList<QAction*> m_menuActions;
    mutable std::optional<Typefaces> m_typefaces;
    QColor m_fillColor{0, 0, 0};
    QColor m_textColor{255, 255, 255};
    QMetaObject::Connection m_preferencesConnection;
    mutable QImage m_staticLayer;
    // Runs for a moment after a copy, while the left caption reads "Copied".
    QTimer m_copiedCaption;
    mutable float m_staticLayerAlpha = -1;
    bool m_opaque = false;
};
