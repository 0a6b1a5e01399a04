// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AbacView.h"

#include "calculator/SelectionService.h"
#include "calculator/ViewKeyDispatch.h"
#include "settings/KeyCharacters.h"
#include "settings/Notifications.h"
#include "settings/SettingsStore.h"
#include "shell/AbacViewAccessible.h"
#include "shell/SerialFill.h"
#include "shell/ViewLayout.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>

namespace {

// How long leftCaption() shows the copied text after copy(), before the timer brings the name
// back.
constexpr int kCopiedCaptionMilliseconds = 1000;

// Pairs a Qt key code with the character characterForKey() returns for it. The table is searched
// before the event's text is looked at.
struct SpecialKey {
    int qtKey;
    char16_t character;
};

// Keys that produce no text of their own, in the character codes the bindings use.
constexpr std::array kSpecialKeys{
    SpecialKey{Qt::Key_Up, keychar::kUpArrow},
    SpecialKey{Qt::Key_Down, keychar::kDownArrow},
    SpecialKey{Qt::Key_Delete, keychar::kDelete},
    SpecialKey{Qt::Key_Clear, keychar::kClear},
    SpecialKey{Qt::Key_Escape, keychar::kEscape},
    SpecialKey{Qt::Key_Return, keychar::kReturn},
    SpecialKey{Qt::Key_Enter, keychar::kEnter},
    SpecialKey{Qt::Key_Backspace, keychar::kBackspace},
};

// Helvetica, or the system font at the same pixel size where fontconfig has
// nothing in its place.
QFont helveticaOrSystemFont(int pixelSize)
{
    QFont font(QStringLiteral("Helvetica"));
    font.setPixelSize(pixelSize);
    // QFontInfo names the family that was matched, not the one asked for, so a substitution shows
    // up here.
    const QString family = QFontInfo(font).family();
    if (!family.contains(u"Helvetica", Qt::CaseInsensitive) &&
        !family.contains(u"Nimbus Sans", Qt::CaseInsensitive) &&
        !family.contains(u"Liberation Sans", Qt::CaseInsensitive)) {
        // The system font brings its own size, so the pixel size has to be set again.
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        font.setPixelSize(pixelSize);
    }
    return font;
}

} // namespace

// Writes a label and the monotonic time in nanoseconds to stderr, and only when the environment
// variable is set. The gap between a "key" and the next "painted" line shows how long a key took
// to reach the screen.
void traceFrame(const char* what)
{
    if (!qEnvironmentVariableIsSet("ABAC_TRACE_FRAMES"))
        return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Widened before the multiplication so a narrow time_t cannot overflow: 2 s and 5 ns print as
    // 2000000005.
    std::fprintf(stderr, "abac-trace %s %lld\n", what,
                 static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
}

AbacView::Typeface AbacView::typeface(int pixelSize)
{
    QFont font = helveticaOrSystemFont(pixelSize);
    return {font, TextPlacement::forFont(font)};
}

// Members are initialised in the order they are declared, so the two metrics must be declared
// after the typefaces whose fonts they measure.
AbacView::Typefaces::Typefaces()
    : large(typeface(60)), small(typeface(30)), text(typeface(9)), largeMetrics(large.font),
      smallMetrics(small.font)
{
}

// The fonts are looked up when first measured or painted with, then kept. The pointer
// displayTextPlace() hands out refers into this set.
const AbacView::Typefaces& AbacView::typefaces() const
{
    if (!m_typefaces)
        m_typefaces.emplace();
    return *m_typefaces;
}

AbacView::AbacView(QWidget* parent) : QWidget(parent)
{
    // A screen reader reads the painted display through this class.
    [[maybe_unused]] static const bool accessible = (AbacViewAccessible::install(), true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    // A direct connection runs the slot inside the emit, so the view has the new preferences
    // before the sender goes on.
    m_preferencesConnection =
        connect(&Notifications::instance(), &Notifications::preferencesChanged, this,
                &AbacView::preferencesChanged, Qt::DirectConnection);
    // Called by hand once, so that the descriptions flag is loaded before anything is painted.
    preferencesChanged();
    m_copiedCaption.setSingleShot(true);
    m_copiedCaption.setInterval(kCopiedCaptionMilliseconds);
    connect(&m_copiedCaption, &QTimer::timeout, this, [this] {
        // The caption is drawn into the static layer, so the image must go for the name to return.
        // A single-shot timer is already inactive here, so leftCaption() no longer picks the
        // copied text.
        m_staticLayer = QImage();
        showChanges();
    });
    // Runs once the event loop has started, after the hot key was taken.
    QTimer::singleShot(0, this, &AbacView::prepareFirstFrame);
}

// Draws the static layer ahead of the first show, so the first paint has only to copy it. If the
// size or pixel ratio changes before then, staticLayer() draws it again.
void AbacView::prepareFirstFrame()
{
    if (!isVisible())
        staticLayer();
}

AbacView::~AbacView() = default;

QSize AbacView::sizeHint() const
{
    return layout::kViewSize;
}

// Runs from the constructor and on every preferences notification. Only the descriptions flag is
// kept; the transparency is read anew in staticLayer().
void AbacView::preferencesChanged()
{
    m_showActionDescriptions = SettingsStore::standard().boolean(AbacShowActionDescriptionsKey);
    m_staticLayer = QImage(); // the descriptions may have changed
    AbacViewAccessible::viewChanged(this);
}

// Resets what the last show left behind: the copy caption, the lock and the escape flag set by
// ageActivity() or copy(). With the clear-on-hide preference, the old line is wiped here, as the
// next show begins.
void AbacView::initiateTyping()
{
    // A confirmation belongs to the show it was made in.
    if (m_copiedCaption.isActive()) {
        m_copiedCaption.stop();
        m_staticLayer = QImage();
    }
    m_lock = false;
    m_escape = false;
    // A new show starts unlocked, which needs no saying.
    AbacViewAccessible::viewChanged(this, AbacViewAccessible::Announce::No);
    senseActivity();
    if (SettingsStore::standard().isYes(AbacClearOnHideKey))
        clear();
}

void AbacView::clear()
{
    m_calculator.clear();
    showChanges();
}

// update() only schedules a paint, so several changes within one event end in a single repaint,
// while the accessibility side is told at once.
void AbacView::showChanges()
{
    update();
    AbacViewAccessible::viewChanged(this);
}

// The time is stamped before the signal, so a listener that asks secondsSinceLastActivity()
// already gets the new value.
void AbacView::senseActivity()
{
    m_lastActivity = Clock::now();
    Q_EMIT activityChanged();
}

// Ends the show on the hide key. Both flags are set before the signal so listeners see the final
// state, and the last activity time is left alone.
void AbacView::ageActivity()
{
    m_lock = false;
    m_escape = true;
    // Hiding ends the lock, which needs no saying.
    AbacViewAccessible::viewChanged(this, AbacViewAccessible::Announce::No);
    Q_EMIT activityChanged();
}

void AbacView::swapLock()
{
    m_lock = !m_lock;
    Q_EMIT activityChanged();
}

double AbacView::secondsSinceLastActivity() const
{
    // No activity yet counts as no idle time, not as a long one.
    if (!m_lastActivity)
        return 0.0;
    return std::chrono::duration<double>(Clock::now() - *m_lastActivity).count();
}

// Tries the special keys, then the printable text, then the key code, and last the text again.
// Letters come out in lower case with Ctrl reported separately: Shift+A gives 'a' and false,
// Ctrl+C gives 'c' and true.
std::optional<std::pair<char16_t, bool>> AbacView::characterForKey(const QKeyEvent& event)
{
    const bool ctrl = event.modifiers() & Qt::ControlModifier;
    for (const SpecialKey& special : kSpecialKeys) {
        if (event.key() == special.qtKey)
            return std::pair{special.character, ctrl};
    }
    // With Ctrl held the text is a control character; the key itself names the letter.
    const QString text = event.text();
    // Text goes before the key code so that the keyboard layout and Shift count: a key that types
    // "*" gives '*', whatever its code.
    if (!ctrl && !text.isEmpty() && text.at(0).isPrint())
        return std::pair{text.toLower().at(0).unicode(), false};
    // Qt's codes in this range equal ASCII, with letters in upper case: Key_C is 0x43 and becomes
    // 'c'.
    const int key = event.key();
    if (key >= 0x20 && key < 0x7f)
        return std::pair{QChar(key).toLower().unicode(), ctrl};
    // Reached with Ctrl held on a key whose code lies outside ASCII but whose text is still
    // printable.
    if (!text.isEmpty() && text.at(0).isPrint())
        return std::pair{text.toLower().at(0).unicode(), ctrl};
    return std::nullopt;
}

void AbacView::keyPressEvent(QKeyEvent* event)
{
    traceFrame("key");
    // The edit commands come first, as a menu's key equivalents would.
    if (event->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        cut();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        paste();
        return;
    }
    const auto character = characterForKey(*event);
    if (!character) {
        // The base class ignores the event, so a key without a character, such as Shift alone, can
        // still reach the parent widget.
        QWidget::keyPressEvent(event);
        return;
    }
    addCharacter(character->first, character->second);
}

// Every typed key passes here, and so does the "=" the service adds. The bindings decide the role
// first; hide, history and quit return early, while lock and calculator keys go on to count as
// activity and repaint.
void AbacView::addCharacter(char16_t c, bool ctrl)
{
    switch (viewKeyRole(m_calculator.bindings(), c, ctrl)) {
    case ViewKeyRole::Hide:
        ageActivity();
        // Returns before senseActivity(), which would stamp the hide key as fresh activity.
        return;
    case ViewKeyRole::ToggleHistory:
        Q_EMIT historyToggleRequested();
        return;
    case ViewKeyRole::Lock:
        swapLock();
        break;
    case ViewKeyRole::Quit:
        QCoreApplication::quit();
        return;
    case ViewKeyRole::Calculator:
        // A key past one of the line's size limits is refused, audibly.
        if (m_calculator.addCharacter(c, ctrl) != Expression::Limit::None)
            QApplication::beep();
        break;
    }
    senseActivity();
    showChanges();
}

// Copies the calculator's whole string, including any part too wide for the view to show.
void AbacView::writeString(QClipboard::Mode mode) const
{
    QGuiApplication::clipboard()->setText(m_calculator.string(), mode);
}

// Nothing means the calculator was not touched; Refused means the text was typed only up to a
// limit. Nothing makes no sound here, so paste() adds its own beep for it.
AbacView::Reading AbacView::readString(const QString& text)
{
    if (text.isEmpty() || selectionTooLong(text))
        return Reading::Nothing;
    Reading reading = Reading::Typed;
    // Past a size limit the rest of the text is refused, audibly.
    if (m_calculator.typeText(outside::mapped(text, m_calculator.context().formatter())) !=
        Expression::Limit::None) {
        QApplication::beep();
        reading = Reading::Refused;
    }
    senseActivity();
    showChanges();
    return reading;
}

// Types and calculates in the view's own calculator without asking for the window. The "=" goes
// through addCharacter(), so the bindings apply to it as to a pressed key.
outside::Reading AbacView::calculateUnseen(const QString& text)
{
    const outside::Reading reading =
        outside::calculate(m_calculator, text, [this] { addCharacter(u'=', false); });
    senseActivity();
    showChanges();
    return reading;
}

// Brings over what was typed into the calculator beside this one. The service passes keepEntries
// as true only when the text was calculated or typed without a refusal.
void AbacView::takeTyped(Abaculator& beside, bool keepEntries)
{
    m_calculator.takeOutcomeOf(beside, keepEntries);
    // Checked after the takeover, so a long text that hit a limit beeps once, at its end.
    if (m_calculator.refusal() != Expression::Limit::None)
        QApplication::beep();
    senseActivity();
    showChanges();
}

// Tells a key's role without acting on it. The service uses it to send "=" to the calculator
// beside the view, or to addCharacter() when the key is bound to something else.
bool AbacView::isCalculatorKey(char16_t c, bool ctrl) const
{
    return viewKeyRole(m_calculator.bindings(), c, ctrl) == ViewKeyRole::Calculator;
}

void AbacView::copy()
{
    writeString();
    // Starting a running timer restarts it, so a second copy gets the full caption time again.
    m_copiedCaption.start();
    m_staticLayer = QImage();
    showChanges();
    if (SettingsStore::standard().isYes(AbacHideOnCopyKey)) {
        // Asks for hiding as ageActivity() does, but leaves the lock as it is.
        m_escape = true;
        Q_EMIT activityChanged();
    }
}

// The copy must come first: clear() empties the string that writeString() reads.
void AbacView::cut()
{
    copy();
    clear();
}

void AbacView::paste()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    // The order matters: the null check guards hasText(), and readString() types only when there
    // is text. A refused text has already beeped there.
    if (!data || !data->hasText() || readString(data->text()) == Reading::Nothing)
        QApplication::beep();
}

void AbacView::showAbac()
{
    Q_EMIT showRequested();
}

void AbacView::showPreferences()
{
    Q_EMIT preferencesRequested();
}

void AbacView::mousePressEvent(QMouseEvent* event)
{
    // The right button opens the context menu, wherever it is pressed.
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF windowPoint = mapTo(window(), event->position());
    // Caption positions are measured from the window's bottom: in a window 300 high, a press at y
    // 250 is 50 from the bottom.
    const QPointF fromBottom(windowPoint.x(), window()->height() - windowPoint.y());
    if (layout::inPreferencesCaption(fromBottom, preferencesCaptionWidth()))
        showPreferences();
}

void AbacView::contextMenuEvent(QContextMenuEvent* event)
{
    // Accepted even when there are no actions, so the event does not travel on to the parent.
    event->accept();
    if (m_menuActions.isEmpty())
        return;
    // popup() returns at once, so the menu must outlive this call; it deletes itself on closing.
    // The actions are only lent to it and survive.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions(m_menuActions);
    // Moving through the menu counts as activity, so the window does not hide under it.
    connect(menu, &QMenu::hovered, this, &AbacView::senseActivity);
    connect(menu, &QMenu::aboutToHide, this, &AbacView::senseActivity);
    senseActivity();
    menu->popup(event->globalPos());
}

void AbacView::paintEvent(QPaintEvent*)
{
    {
        // The inner block ends the painter before the trace line, so "painted" is stamped once
        // drawing is done.
        QPainter painter(this);
        // The window's background is transparent; copying the boxes over it is all it takes.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // Source mode replaces the pixels, alpha included, instead of blending them with what was
        // there.
        painter.drawImage(0, 0, staticLayer());
        // Back to blending, so the smooth edges of the text mix with the box beneath.
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        drawStringRight(painter);
        drawMemory(painter);
    }
    traceFrame("painted");
}

// The base class would schedule a repaint on a focus change, yet nothing painted here depends on
// focus.
void AbacView::focusInEvent(QFocusEvent* event)
{
    event->accept();
}

void AbacView::focusOutEvent(QFocusEvent* event)
{
    event->accept();
}

const QImage& AbacView::staticLayer() const
{
    // The boxes, captions and binding descriptions change only with the size, the
    // transparency and the preferences (which drop the image), so they are drawn once
    // and copied on every key.
    const float alpha =
        m_opaque ? 1.0f
                 : qBound(0.0f, SettingsStore::standard().floatValue(AbacTransparencyKey), 1.0f);
    // Drawn at the screen's pixel ratio, so corners and small texts stay sharp on a
    // HiDPI screen; moving to a screen of another ratio draws it again.
    const qreal ratio = devicePixelRatioF();
    // The image is checked against size, ratio and alpha on each call, so only other changes, such
    // as the caption or descriptions, have to drop it by hand.
    if (m_staticLayer.isNull() || m_staticLayer.deviceIndependentSize() != QSizeF(size()) ||
        m_staticLayer.devicePixelRatio() != ratio || m_staticLayerAlpha != alpha) {
        m_staticLayerAlpha = alpha;
        // Allocated in device pixels: a 400 by 300 view at ratio 1.5 gets a 600 by 450 image.
        m_staticLayer =
            QImage((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        m_staticLayer.setDevicePixelRatio(ratio);
        // A new QImage holds uninitialised pixels, and the area outside the rounded corners is
        // never painted.
        m_staticLayer.fill(Qt::transparent);
        QPainter painter(&m_staticLayer);
        painter.setRenderHint(QPainter::Antialiasing);
        // The paths are built from the bottom; flip them once onto Qt's top-down coordinates.
        painter.setTransform(QTransform(1, 0, 0, -1, 0, height()));
        QColor fill = m_fillColor;
        fill.setAlphaF(alpha);
        if (m_showActionDescriptions) {
            // The fill darkened by 15 %; black stays black.
            QColor shadow = fill.darker(int(100 / 0.85));
            shadow.setAlphaF(alpha);
            fillOnThisThread(painter, layout::roundedBox(QRectF(0, 0, width(), height())), shadow);
        }
        // Drawn after the shadow box, so it covers that box from the descriptions' height up to
        // the top.
        fillOnThisThread(painter,
                         layout::roundedBox(QRectF(0, layout::kDescriptionsHeight, width(),
                                                   height() - layout::kDescriptionsHeight)),
                         fill);
        // Text would come out mirrored under the flip; drawText() converts its rectangles itself.
        painter.resetTransform();
        drawKeyDescriptions(painter);
    }
    return m_staticLayer;
}

void AbacView::setOpaque(bool opaque)
{
    if (opaque == m_opaque)
        return;
    // The layer need not be dropped: the next paint finds a different alpha and redraws it.
    m_opaque = opaque;
    update();
}

QRegion AbacView::boxRegion() const
{
    // The paths of the painted boxes, flipped onto Qt's coordinates as when painting.
    const QTransform flip(1, 0, 0, -1, 0, height());
    QPainterPath boxes = layout::roundedBox(
        QRectF(0, layout::kDescriptionsHeight, width(), height() - layout::kDescriptionsHeight));
    if (m_showActionDescriptions)
        boxes = boxes.united(layout::roundedBox(QRectF(0, 0, width(), height())));
    // The curves become straight segments and the points are rounded to whole pixels, as QRegion
    // needs.
    return QRegion(flip.map(boxes).toFillPolygon().toPolygon());
}

// Takes a rectangle measured from the bottom and draws its lines downwards from the top. With an
// ascender of 10 and a line height of 12, baselines fall 10 and 22 below the top.
void AbacView::drawText(QPainter& painter, const QRectF& rect, const Typeface& face,
                        const QString& text) const
{
    painter.setFont(face.font);
    painter.setPen(m_textColor);
    const QRectF box = layout::toQt(rect, height());
    double baseline = box.top() + face.placement.ascender;
    // Empty parts take no room, so the newline that ends a column's text adds no line.
    for (const QStringView line : QStringView(text).split(u'\n', Qt::SkipEmptyParts)) {
        painter.drawText(QPointF(box.left(), baseline), line.toString());
        baseline += face.placement.lineHeight;
    }
}

// Right-aligns the text with a margin of 10 and picks the face. In a view 300 wide, a text of 250
// stays large and starts at 40; one of 290 exceeds 280 and turns small. Text too wide even then
// gets a negative left edge, so its end stays visible.
std::pair<QRectF, const AbacView::Typeface*> AbacView::displayTextPlace(const QString& text) const
{
    const double w = width();
    const double h = height();
    const Typefaces& faces = typefaces();
    double textWidth = faces.largeMetrics.horizontalAdvance(text);
    const Typeface* face = &faces.large;
    double lowered = 0;
    if (textWidth > w - 20) {
        face = &faces.small;
        textWidth = faces.smallMetrics.horizontalAdvance(text);
        lowered = 18;
    }
    // With y counted from the bottom, a negative value moves the text down.
    return {QRectF(w - textWidth - 10, -lowered, textWidth, h), face};
}

void AbacView::drawStringRight(QPainter& painter) const
{
    const QString text = m_calculator.string();
    const auto [rect, face] = displayTextPlace(text);
    drawText(painter, rect, *face, text);
}

// Finds the box around characters from up to to by measuring the text before them and the text
// itself. A negative or too large to means the end of the line.
QRectF AbacView::textBox(const QRectF& rect, const Typeface& face, QStringView line, int from,
                         int to) const
{
    const QFontMetricsF metrics(face.font);
    if (to < 0 || to > line.size())
        to = int(line.size());
    // to is settled first because clamp needs a valid range. For a line of 5, from 7 and to -1
    // become 5 and 5: an empty box at the end.
    from = std::clamp(from, 0, to);
    const QRectF box = layout::toQt(rect, height());
    const double left = box.left() + metrics.horizontalAdvance(line.left(from).toString());
    const double width = metrics.horizontalAdvance(line.mid(from, to - from).toString());
    return QRectF(left, box.top(), width, face.placement.lineHeight);
}

// Uses the same placement as drawStringRight(), so the rectangle matches the painted text;
// rounding goes outwards to whole pixels.
QRect AbacView::displayTextRect(int from, int to) const
{
    const QString text = m_calculator.string();
    const auto [rect, face] = displayTextPlace(text);
    return textBox(rect, *face, text, from, to).toAlignedRect();
}

QRect AbacView::memoryMarkerRect() const
{
    if (!m_calculator.memoryFilled())
        return {};
    // The same rectangle as in drawMemory(); the two must change together.
    return textBox(QRectF(width() - 25, -3, width(), height()), typefaces().text, u"M")
        .toAlignedRect();
}

QRect AbacView::captionRect(bool preferences) const
{
    // These offsets repeat those in drawKeyDescriptions() and must stay equal to them.
    const QRectF rect(preferences ? layout::preferencesCaptionLeft(preferencesCaptionWidth()) : 18,
                      -60, width(), height());
    return textBox(rect, typefaces().text, preferences ? preferencesCaption() : leftCaption())
        .toAlignedRect();
}

// Gives the place of one binding's line, or an empty rectangle when descriptions are hidden or no
// column holds the index.
QRect AbacView::descriptionRect(int index) const
{
    if (!m_showActionDescriptions)
        return {};
    const Typeface face = descriptionTypeface();
    for (const layout::DescriptionColumn& column :
         layout::descriptionColumns(int(m_calculator.bindings().count()), width())) {
        if (index < column.first || index >= column.first + column.count)
            continue;
        QRectF line = textBox(QRectF(column.x, -layout::kDescriptionsTop, width(), height()), face,
                              descriptionShown(index));
        // Counted from the column's first entry: index 10 in a column starting at 8 lies two lines
        // down.
        line.translate(0, face.placement.lineHeight * (index - column.first));
        return line.toAlignedRect();
    }
    return {};
}

QString AbacView::descriptionShown(int index) const
{
    return QFontMetricsF(typefaces().text.font)
        .elidedText(m_calculator.bindings().actionAtIndex(index).string(), Qt::ElideRight,
                    layout::kDescriptionWidth);
}

QString AbacView::leftCaption() const
{
    //: The calculator's caption for a second after a copy
    //% "Copied"
    const QString copied = qtTrId("CopiedText");
    //: The calculator's caption: the program's name
    //% "Abac"
    const QString name = qtTrId("AbacText");
    // The running timer is the only record of a recent copy, so whatever starts or stops it must
    // also drop the static layer.
    return m_copiedCaption.isActive() ? copied : name;
}

QString AbacView::preferencesCaption()
{
    //: The calculator's caption that opens the preferences when clicked
    //% "Preferences…"
    return qtTrId("PreferencesText");
}

// Returns a copy of the small typeface, its line height raised where a description needs a taller
// fallback font. Drawing and descriptionRect() both use it, so their lines agree.
AbacView::Typeface AbacView::descriptionTypeface() const
{
    Typeface face = typefaces().text;
    // A column's lines stay inside the box.
    const double room = (height() - layout::kDescriptionsTop - layout::kBoxInset) /
                        layout::kDescriptionLinesPerColumn;
    // The font itself, without the fallbacks Qt draws other scripts with.
    const QRawFont own = QRawFont::fromFont(face.font);
    for (qsizetype i = 0; i < m_calculator.bindings().count(); ++i) {
        const QString text = m_calculator.bindings().actionAtIndex(int(i)).string();
        // Whole code points, so a character stored as two UTF-16 units is looked up once, as
        // itself.
        const QList<uint> characters = text.toUcs4();
        if (std::all_of(characters.cbegin(), characters.cend(),
                        [&](uint c) { return own.supportsCharacter(c); }))
            continue;
        // Drawn by another font: the line is as tall as that font says.
        QTextLayout shaped(text, face.font);
        shaped.beginLayout();
        QTextLine line = shaped.createLine();
        // The line is laid out by this call, so its height can be read only afterwards.
        line.setLineWidth(width());
        const double tall = std::min(line.height(), room);
        shaped.endLayout();
        // One height serves all columns: the tallest found, and never less than the typeface's
        // own.
        face.placement.lineHeight = std::max(face.placement.lineHeight, tall);
    }
    return face;
}

double AbacView::preferencesCaptionWidth() const
{
    return QFontMetricsF(typefaces().text.font).horizontalAdvance(preferencesCaption());
}

void AbacView::drawMemory(QPainter& painter) const
{
    if (m_calculator.memoryFilled())
        drawText(painter, QRectF(width() - 25, -3, width(), height()), typefaces().text,
                 QStringLiteral("M"));
}

// Draws the captions always and the descriptions only when they are switched on. It paints into
// the static layer, so a change to these texts shows only after that image is dropped.
void AbacView::drawKeyDescriptions(QPainter& painter) const
{
    const double w = width();
    const double h = height();
    const Typeface& face = typefaces().text;
    drawText(painter, QRectF(18, -60, w, h), face, leftCaption());
    drawText(painter, QRectF(layout::preferencesCaptionLeft(preferencesCaptionWidth()), -60, w, h),
             face, preferencesCaption());
    if (!m_showActionDescriptions)
        return;

    const Typeface descriptions = descriptionTypeface();
    for (const layout::DescriptionColumn& column :
         layout::descriptionColumns(int(m_calculator.bindings().count()), w)) {
        QString lines;
        for (int i = column.first; i < column.first + column.count; ++i)
            lines += descriptionShown(i) + u'\n';
        // Each column is drawn in one call, so its lines are spaced by the common line height.
        drawText(painter, QRectF(column.x, -layout::kDescriptionsTop, w, h), descriptions, lines);
    }
}
