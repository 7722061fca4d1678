/*
 * Translates key events and cell texts into the codes, characters and numbers the grid works with.
 * One key event is read in separate ways: as a key code, as a modifier sum and as a typed
 * character, which can then be put through a column's mask. Whole texts are rendered by a mask or
 * converted to integers, where bad input throws an NvError. No state is kept between calls.
 */
#include "controls/grid/GridKeys.h"

#include "controls/grid/GridErrors.h"
#include "controls/widgets/PatternFormat.h"
#include "runtime/NvError.h"

#include <QKeyEvent>

#include <limits>

namespace nv::gridkeys {

namespace {

constexpr int ChunkLength = 255;

struct KeyCode {
    int key;
    qint16 code;
};

// Tab and Backtab share code 9, so only the shift state tells a backward tab from a forward one.
constexpr KeyCode KeyCodes[] = {
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},      {Qt::Key_Backtab, 9},   {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},    {Qt::Key_Shift, 16},   {Qt::Key_Control, 17},  {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},    {Qt::Key_Escape, 27},  {Qt::Key_Space, 32},    {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},     {Qt::Key_Home, 36},     {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},       {Qt::Key_Right, 39},   {Qt::Key_Down, 40},     {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},   {Qt::Key_Minus, 189},  {Qt::Key_Period, 190},  {Qt::Key_Comma, 188},
};

// Parses as a double, so "12.0" and "1e3" pass, while an empty text is a type mismatch and not
// zero. The range is tested after rounding: for 16 bits 32767.4 fits, but 32767.5 becomes 32768
// and overflows.
qint32 toNumber(const QString& text, qint64 low, qint64 high)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok)
        throw NvError::runtime(rt::TypeMismatch, griderrors::GridModule);
    const double rounded = std::nearbyint(value);  // half to even, as the run time converts
    if (rounded < static_cast<double>(low) || rounded > static_cast<double>(high))
        throw NvError::runtime(rt::Overflow, griderrors::GridModule);
    return static_cast<qint32>(rounded);
}

}  // namespace

qint16 virtualKey(const QKeyEvent* event)
{
    const int key = event->key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<qint16>(key);
    // Qt numbers these keys consecutively, so F1 gives 112 and F5 gives 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<qint16>(112 + key - Qt::Key_F1);
    for (const KeyCode& entry : KeyCodes) {
        if (entry.key == key)
            return entry.code;
    }
    return 0;
}

qint16 shiftState(Qt::KeyboardModifiers modifiers)
{
    return static_cast<qint16>((modifiers & Qt::ShiftModifier ? 1 : 0) + (modifiers & Qt::ControlModifier ? 2 : 0) +
                               (modifiers & Qt::AltModifier ? 4 : 0));
}

int character(const QKeyEvent* event)
{
    // Tested before the modifiers and the text, because the control-character check below would
    // otherwise turn both keys into -1.
    if (event->key() == Qt::Key_Backspace)
        return Backspace;
    if (event->key() == Qt::Key_Escape)
        return Escape;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return -1;
    const QString text = event->text();
    if (text.size() != 1 || text[0].unicode() < u' ' || text[0].unicode() == 0x7F)
        return -1;
    return text[0].unicode();
}

int maskFilter(int code, const QString& mask)
{
    if (mask.isEmpty())
        return code;
    switch (mask[0].unicode()) {
    // Backspace and Escape are no exception here: their codes 8 and 27 also come out as 0.
    case u'#': return (code >= u'0' && code <= u'9') || code == u'-' || code == u'.' ? code : 0;
    case u'>': return QChar(code).toUpper().unicode();
    case u'<': return QChar(code).toLower().unicode();
    default: return code;
    }
}

QString maskRendering(const QString& text, const QString& mask)
{
    if (mask.isEmpty())
        return text;
    // The mask starts afresh for the second piece: 300 characters are formatted as 255 and then
    // 45.
    QString rendered = formatByPattern(text.left(ChunkLength), mask);
    if (text.size() > ChunkLength)
        rendered += formatByPattern(text.mid(ChunkLength, ChunkLength), mask);
    return rendered;
}

qint16 toInt16(const QString& text)
{
    return static_cast<qint16>(toNumber(text, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
}

qint32 toInt32(const QString& text)
{
    return toNumber(text, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
}

}  // namespace nv::gridkeys
