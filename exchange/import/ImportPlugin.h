#pragma once

#include <QObject>
#include <QString>

namespace nv::dataimport {

// What the wizard asks of a plug-in it creates by component name: the three
// properties, set by name, then Import.
class ImportPlugin : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString DataSource READ DataSource WRITE setDataSource)
    Q_PROPERTY(QString DataTarget READ DataTarget WRITE setDataTarget)
    Q_PROPERTY(qint16 Anno READ Anno WRITE setAnno)
    Q_PROPERTY(QString Empresa READ Empresa WRITE setEmpresa)
public:
    using QObject::QObject;

    const QString& DataSource() const { return m_dataSource; }
    void setDataSource(const QString& value) { m_dataSource = value; }
    const QString& DataTarget() const { return m_dataTarget; }
    void setDataTarget(const QString& value) { m_dataTarget = value; }
    qint16 Anno() const { return m_anno; }
    void setAnno(qint16 value) { m_anno = value; }
    // The legacy company's code; asked for when empty.
    const QString& Empresa() const { return m_empresa; }
    void setEmpresa(const QString& value) { m_empresa = value; }

    // Runs the import; the argument is not read.
    virtual void Import(qint16 mode) = 0;

private:
    QString m_dataSource;
    QString m_dataTarget;
    qint16 m_anno = 0;
    QString m_empresa;
};

}  // namespace nv::dataimport
