#pragma once

#include <QDialog>
#include <array>

class QLabel;

namespace nv {

// The totals box "Estadisticas": six rows of a caption and a value (already
// formatted, in the highlight colour). Each use makes a new box, so it starts blank.
class frmdlgEstadisticas : public QDialog {
    Q_OBJECT
public:
    explicit frmdlgEstadisticas(QWidget* parent = nullptr);

    // Row 1 to 6: Label<row> and Label2<row>.
    void setRow(int row, const QString& caption, const QString& value);
    QString caption(int row) const;
    QString value(int row) const;

private:
    std::array<QLabel*, 6> m_captions{};
    std::array<QLabel*, 6> m_values{};
};

}  // namespace nv
