#include "datalayer/parties/clsVendedores.h"

#include "library/clsLibraryString.h"

namespace nv {

namespace {

const SalespersonCodes Codes;

const CollectionSpec VendedoresSpec =
    CatalogPolicy(QStringLiteral("clsVendedores"), QStringLiteral("Vendedor"), QStringLiteral("Vendedor"),
                  QStringLiteral("Vendedores"))
        .inUseBy(QStringLiteral("Cuentas"), QStringLiteral("Vendedor"))
        .inUseBy(QStringLiteral("Transaccion"), QStringLiteral("Vendedor"))
        .codes({2, 0, &Codes})
        .spec();

// The value of the number a text begins with; 0 when it begins with none.
int leadingNumber(const QString& code)
{
    int value = 0;
    for (const QChar c : code) {
        if (c < u'0' || c > u'9' || value > 99)
            break;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// The first two characters stepped from the right: digits and capital
// letters count up, "9" and "Z" turn to "0" and carry; any other character
// stays and passes the carry on, and a carry left over is dropped.
QString stepped(const QString& code)
{
    QString next = code.left(2);
    for (qsizetype i = 1; i >= 0; --i) {
        const QChar c = next[i];
        if (c >= u'0' && c <= u'8') {
            next[i] = QChar(c.unicode() + 1);
            return next;
        }
        if (c >= u'A' && c <= u'Y') {
            next[i] = QChar(c.unicode() + 1);
            return next;
        }
        if (c == u'9' || c == u'Z')
            next[i] = u'0';
    }
    return next;
}

}  // namespace

QString SalespersonCodes::after(const QString& greatest) const
{
    if (greatest.isEmpty())
        return QStringLiteral("01");
    if (leadingNumber(greatest) == 99)
        return QStringLiteral("A1");
    // Above "99" in character codes: the letter codes.
    if (greatest.size() >= 2 && greatest.left(2) > QStringLiteral("99"))
        return stepped(greatest);
    if (greatest.left(1) > QStringLiteral("9"))
        return {};  // one letter alone: nothing follows it
    return clsLibraryString::padl(clsLibraryString::SumarCadena(greatest), 2, QStringLiteral("0"));
}

QStringList SalespersonCodes::all() const
{
    QStringList codes;
    for (int n = 1; n <= 99; ++n)
        codes << clsLibraryString::padl(QString::number(n), 2, QStringLiteral("0"));
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter)
        for (char16_t digit = letter == u'A' ? u'1' : u'0'; digit <= u'9'; ++digit)
            codes << QString(QChar(letter)) + QChar(digit);
    codes << QStringLiteral("00");
    return codes;
}

const ItemSchema& clsVendedor::schema() const
{
    static const ItemSchema s = ItemSchema(QStringLiteral("clsVendedor"))
                                    .key(QStringLiteral("Vendedor"), &clsVendedor::m_vendedor)
                                    .nameField(QStringLiteral("Nombre"), &clsVendedor::m_nombre)
                                    .field(QStringLiteral("Cuenta1"), &clsVendedor::m_cuenta1)
                                    .field(QStringLiteral("Cuenta2"), &clsVendedor::m_cuenta2)
                                    .field(QStringLiteral("Cuenta3"), &clsVendedor::m_cuenta3)
                                    .field(QStringLiteral("IDContab"), &clsVendedor::m_idContab);
    return s;
}

clsVendedores::clsVendedores(QObject* parent) : KeyedCollection<clsVendedor>(VendedoresSpec, parent) {}

}  // namespace nv
