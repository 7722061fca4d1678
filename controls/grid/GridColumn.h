#pragma once

#include <QString>

namespace nv {

// The column kinds; every column is edited in a text editor whatever its kind.
enum e_coltype : qint16 {
    Col_TextBox = 1,
    Col_ComboBox = 2,
    Col_CheckBox = 3,
};

// The settings of one grid column. A zero `ColType` marks an entry that never
// got its defaults.
struct GridColumn {
    qint32 MaxLength = 0;
    qint16 Style = 0;
    bool Sorted = false;
    qint16 ListIndex = 0;
    QString List;
    qint16 ListCount = 0;
    QString DownPicture;  // kept and saved, never shown
    QString ColInputMask;
    qint32 ColBackcolor = 0;
    qint32 ColforeColor = 0;
    qint16 colWidth = 0;
    qint16 ColType = 0;
    QString ColHeader;
    qint16 ColAling = 0;
    bool ColEnabled = false;
    bool ColVisible = false;
    qint16 ColFont = 0;

    // A new column: 10 characters, mask ">", white on black text, 960 twips.
    static GridColumn defaults()
    {
        GridColumn column;
        column.MaxLength = 10;
        column.ColInputMask = QStringLiteral(">");
        column.ColBackcolor = 0xFFFFFF;
        column.colWidth = 960;
        column.ColType = Col_TextBox;
        column.ColEnabled = true;
        column.ColVisible = true;
        column.ColFont = 1;
        return column;
    }
};

}  // namespace nv
