#include "app/browsers/frmdlgEstadisticas.h"

#include "controls/widgets/TitleRoom.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace nv {

frmdlgEstadisticas::frmdlgEstadisticas(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmdlgEstadisticas"));
    setWindowTitle(QStringLiteral("Estadisticas"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* frame = new QGroupBox(this);
    auto* grid = new QGridLayout(frame);
    QPalette highlight = palette();
    highlight.setColor(QPalette::WindowText, palette().color(QPalette::Highlight));
    for (int i = 0; i < 6; ++i) {
        m_captions[size_t(i)] = new QLabel(frame);
        m_captions[size_t(i)]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        m_values[size_t(i)] = new QLabel(frame);
        m_values[size_t(i)]->setObjectName(QStringLiteral("Label2%1").arg(i + 1));
        m_values[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_values[size_t(i)]->setPalette(highlight);
        grid->addWidget(m_captions[size_t(i)], i, 0);
        grid->addWidget(m_values[size_t(i)], i, 1);
    }
    auto* close = new QPushButton(QStringLiteral("Cerrar"), this);
    close->setObjectName(QStringLiteral("Command1"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(close, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    makeRoomForTitle(*this, *layout);
}

void frmdlgEstadisticas::setRow(int row, const QString& caption, const QString& value)
{
    m_captions[size_t(row - 1)]->setText(caption);
    m_values[size_t(row - 1)]->setText(value);
}

QString frmdlgEstadisticas::caption(int row) const
{
    return m_captions[size_t(row - 1)]->text();
}

QString frmdlgEstadisticas::value(int row) const
{
    return m_values[size_t(row - 1)]->text();
}

}  // namespace nv
