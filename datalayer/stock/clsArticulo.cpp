/*
 * Keeps one table of an article's fields, each entry with its names and the functions that read
 * and set it, and works the article's XML form from that table. SaveXML and LoadXML walk the same
 * list in the same order, taking the entries that have an XML name, so a field added there with
 * such a name reaches both. The setters hold the rules for blank filling and for whole-number
 * kinds, which loading from XML bypasses. Marca, Grupo, Linea and Bodegas are made on first use
 * and tracked by bits in m_partsMade.
 */
#include "datalayer/stock/clsArticulo.h"

#include "datalayer/frame/DataItem.h"
#include "datalayer/frame/PartOnUse.h"
#include "datalayer/frame/XmlNode.h"
#include "datalayer/stock/clsMarcas.h"
#include "datalayer/stock/ArticleFields.h"
#include "datalayer/stock/XmlForms.h"
#include "datalayer/stock/clsArticuloBodega.h"
#include "datalayer/stock/clsGrupos.h"
#include "datalayer/stock/clsLineas.h"
#include "platform/errors/ErrorReporter.h"
#include "runtime/Today.h"

#include <type_traits>

namespace nv {

namespace {

constexpr int TextWidth = 25;

// Builds an entry from a getter and setter pair. The value type is the getter's return type
// without const and reference, so the setter must accept that same type.
template <class Getter, class Setter>
ArticleField field(const QString& xmlName, const QString& column, Getter getter, Setter setter,
                   ArticleField::Kind kind = ArticleField::Kind::Plain)
{
    using T = std::remove_cvref_t<std::invoke_result_t<Getter, const clsArticulo&>>;
    ArticleField f;
    f.xmlName = xmlName;
    f.column = column;
    f.kind = kind;
    f.get = [getter](const clsArticulo& a) { return fieldValue((a.*getter)()); };
    f.set = [setter](clsArticulo& a, const Value& v) {
        T value{};
        assignField(value, v);
        (a.*setter)(value);
    };
    // Without a rule to bypass, the XML form goes through the setter too; ruled() replaces this.
    f.load = f.set;
    return f;
}

// A property whose XML form is read straight into `member`, past the setter's rule.
template <class Getter, class Setter, class Member>
ArticleField ruled(const QString& name, Getter getter, Setter setter, Member member)
{
    // An empty Modelo in the XML thus stays empty on load, while `set` would make it 25 blanks.
    // The member pointer comes from ArticleFields, a friend of the article, since this free
    // function could not name a private member itself.
    ArticleField f = field(name, name, getter, setter);
    f.load = [member](clsArticulo& a, const Value& v) { assignField(a.*member, v); };
    return f;
}

template <class T>
void requireSet(const std::shared_ptr<T>& object)
{
    if (!object)
        throw NvError::runtime(rt::ObjectNotSet);
}

}  // namespace

// field() does not fit here: Tipo() returns Currency, while `get` and `load` work on the 16-bit
// m_tipo directly.
ArticleField ArticleFields::tipoField()
{
    // Written as a whole number; the row's value passes the setter's rounding.
    ArticleField f;
    f.xmlName = f.column = QStringLiteral("Tipo");
    f.get = [](const clsArticulo& a) { return fieldValue(a.m_tipo); };
    f.set = [](clsArticulo& a, const Value& v) { a.setTipo(v.toCurrency()); };
    f.load = [](clsArticulo& a, const Value& v) { assignField(a.m_tipo, v); };
    return f;
}

// The list is built on the first call and shared by all articles, so the entries hold no article
// and take it as an argument. An empty XML name keeps a field out of the XML form; Existencia is
// the reverse, with an XML name and no column. The order here is the order of the values SaveXML
// writes.
const QList<ArticleField>& ArticleFields::all()
{
    using A = clsArticulo;
    using K = ArticleField::Kind;
    static const QList<ArticleField> fields = [] {
        const auto s = [](const char16_t* t) { return QString::fromUtf16(t); };
        QList<ArticleField> f{
            field(s(u"CodigoArticulo"), s(u"CodigoArticulo"), &A::CodigoArticulo, &A::setCodigoArticulo),
            field(s(u"Nombre"), s(u"Nombre"), &A::Nombre, &A::setNombre),
            ruled(s(u"Modelo"), &A::Modelo, &A::setModelo, &A::m_modelo),
            field(s(u"CostoPromedio"), s(u"CostoPromedio"), &A::CostoPromedio, &A::setCostoPromedio,
                  K::PostingOwned),
            field(s(u"CostoEstimado"), s(u"CostoEstimado"), &A::CostoEstimado, &A::setCostoEstimado),
            field(s(u"Precio1"), s(u"Precio1"), &A::Precio1, &A::setPrecio1),
            field(s(u"Precio2"), s(u"Precio2"), &A::Precio2, &A::setPrecio2),
            field(s(u"Precio3"), s(u"Precio3"), &A::Precio3, &A::setPrecio3),
            field(s(u"Precio4"), s(u"Precio4"), &A::Precio4, &A::setPrecio4),
            field(s(u"Precio5"), s(u"Precio5"), &A::Precio5, &A::setPrecio5),
            field(s(u"Existencia"), {}, &A::Existencia, &A::SetExistencia),
            field(s(u"ExiMinima"), s(u"ExistenciaMinima"), &A::ExiMinima, &A::setExiMinima),
            field(s(u"ExiMaxima"), s(u"ExistenciaMaxima"), &A::ExiMaxima, &A::setExiMaxima),
            field(s(u"FechaUltCom"), s(u"FechaUltCompra"), &A::FechaUltCom, &A::setFechaUltCom, K::PostingOwned),
            field(s(u"ValorUltCom"), s(u"ValorUltCompra"), &A::ValorUltCom, &A::setValorUltCom, K::PostingOwned),
            field(s(u"FechaUltVen"), s(u"FechaUltVenta"), &A::FechaUltVen, &A::setFechaUltVen, K::PostingOwned),
            field(s(u"ValorUltVen"), s(u"ValorUltVenta"), &A::ValorUltVen, &A::setValorUltVen, K::PostingOwned),
            field(s(u"Exento"), s(u"Exento"), &A::Exento, &A::setExento),
            field(s(u"ForComision"), s(u"FormaComision"), &A::ForComision, &A::setForComision),
            field(s(u"PorComision"), s(u"PorcentajeComision"), &A::PorComision, &A::setPorComision),
            ruled(s(u"Ubicacion"), &A::Ubicacion, &A::setUbicacion, &A::m_ubicacion),
            field(s(u"User"), s(u"User"), &A::User, &A::setUser, K::Audit),
            field(s(u"DateEdit"), s(u"DateEdit"), &A::DateEdit, &A::setDateEdit, K::Audit),
            ruled(s(u"Cuenta1"), &A::Cuenta1, &A::setCuenta1, &A::m_cuenta1),
            ruled(s(u"Cuenta2"), &A::Cuenta2, &A::setCuenta2, &A::m_cuenta2),
            ruled(s(u"Cuenta3"), &A::Cuenta3, &A::setCuenta3, &A::m_cuenta3),
            tipoField(),
            field(s(u"UseSerial"), s(u"UseSerial"), &A::UseSerial, &A::setUseSerial, K::UseSerial),
            field(s(u"FuncNegative"), s(u"FuncNegative"), &A::FuncNegative, &A::setFuncNegative),
            field(s(u"FuncRate"), s(u"FuncRate"), &A::FuncRate, &A::setFuncRate),
            field(s(u"FreeTime"), s(u"FreeTime"), &A::FreeTime, &A::setFreeTime),
            field({}, s(u"CodigoBarra"), &A::CodigoBarra, &A::setCodigoBarra),
            field({}, s(u"PLU"), &A::PLU, &A::setPLU),
        };
        // These entries have no XML name and leave `load` unset, so a caller must test xmlName
        // before using it, as LoadXML does. `i` is captured by value because the functions outlive
        // the loop.
        for (int i = 1; i <= 6; ++i) {
            ArticleField t;
            t.column = QStringLiteral("TextCustom%1").arg(i);
            t.get = [i](const clsArticulo& a) { return Value(a.TextCustom(i)); };
            t.set = [i](clsArticulo& a, const Value& v) { a.setTextCustom(i, v.textOr()); };
            f << t;
        }
        for (int i = 1; i <= 3; ++i) {
            ArticleField d;
            d.column = QStringLiteral("DateCustom%1").arg(i);
            d.get = [i](const clsArticulo& a) { return fieldValue(a.DateCustom(i)); };
            d.set = [i](clsArticulo& a, const Value& v) {
                QDate date;
                assignField(date, v);
                a.setDateCustom(i, date);
            };
            f << d;
        }
        return f;
    }();
    return fields;
}

// One reading of the clock gives both dates, so they cannot differ around midnight.
clsArticulo::clsArticulo() : clsArticulo(today()) {}

// Reading the clock costs a look at the time zone, and a document's lines make an article each.
clsArticulo::clsArticulo(const QDate& today) : m_fechaUltCom(today), m_fechaUltVen(today) {}

clsArticulo::~clsArticulo() = default;

// m_partsMade tells a part not yet asked for from one set to none, which a null pointer alone
// could not. Though the method is const, the first call may fill the mutable m_marca.
const std::shared_ptr<clsMarca>& clsArticulo::Marca() const
{
    return partOnUse(m_marca, m_partsMade, MarcaPart);
}

// Passing none is allowed, but SaveXML then raises for this part.
void clsArticulo::setMarca(std::shared_ptr<clsMarca> value)
{
    setPart(m_marca, m_partsMade, MarcaPart, std::move(value));
}

const std::shared_ptr<clsGrupo>& clsArticulo::Grupo() const
{
    return partOnUse(m_grupo, m_partsMade, GrupoPart);
}

void clsArticulo::setGrupo(std::shared_ptr<clsGrupo> value)
{
    setPart(m_grupo, m_partsMade, GrupoPart, std::move(value));
}

const std::shared_ptr<clsLinea>& clsArticulo::Linea() const
{
    return partOnUse(m_linea, m_partsMade, LineaPart);
}

void clsArticulo::setLinea(std::shared_ptr<clsLinea> value)
{
    setPart(m_linea, m_partsMade, LineaPart, std::move(value));
}

// Follows the same scheme as the other parts, but is not written to the XML form.
const std::shared_ptr<clsArticuloBodegas>& clsArticulo::Bodegas() const
{
    return partOnUse(m_bodegas, m_partsMade, BodegasPart);
}

void clsArticulo::setBodegas(std::shared_ptr<clsArticuloBodegas> value)
{
    setPart(m_bodegas, m_partsMade, BodegasPart, std::move(value));
}

void clsArticulo::setModelo(const QString& value)
{
    m_modelo = blankFilled(value, TextWidth);
}

void clsArticulo::setUbicacion(const QString& value)
{
    m_ubicacion = blankFilled(value, TextWidth);
}

void clsArticulo::setTipo(Currency value)
{
    // raw() is the value times Scale, so dividing gives the whole number: 2.5 becomes 2 and 3.5
    // becomes 4.
    const qint64 whole = value.rounded(0, Rounding::HalfEven).raw() / Currency::Scale;
    // Tested in 64 bits before the cast, which would otherwise turn 40000 into -25536.
    if (whole < std::numeric_limits<qint16>::min() || whole > std::numeric_limits<qint16>::max())
        throw NvError::runtime(rt::Overflow);
    m_tipo = static_cast<qint16>(whole);
}

qint16 clsArticulo::SaveXML(XmlNode* pXML) const
{
    if (!pXML)
        return 0;
    try {
        pXML->CreateNode(QStringLiteral("clsArticulo"));
        pXML->EnterNode(QStringLiteral("clsArticulo"));
        for (const ArticleField& f : ArticleFields::all())
            if (!f.xmlName.isEmpty())
                pXML->WriteValue(f.xmlName, f.get(*this).textOr());
        // An article never given a line passes, since Linea() makes an empty one; only a line set
        // to none raises here.
        requireSet(Linea());
        Linea()->SaveXML(pXML);
        requireSet(Marca());
        Marca()->SaveXML(pXML);
        requireSet(Grupo());
        Grupo()->SaveXML(pXML);
        pXML->LeaveNode();
    } catch (const NvError& e) {
        xmlform::raiseReported(e, QStringLiteral("clsArticulo.SaveXML"));
    }
    return 0;
}

qint16 clsArticulo::LoadXML(XmlNode* pXML)
{
    if (!pXML)
        return 0;
    try {
        pXML->EnterNode(QStringLiteral("clsArticulo"));
        // EnterNode leaves the position unchanged when there is no such node, so returning without
        // LeaveNode keeps the caller's place. The article then keeps all its values.
        if (pXML->NodeName() != QStringLiteral("clsArticulo"))
            return 0;
        // Values are assigned one by one, so a failure midway leaves the earlier ones changed.
        for (const ArticleField& f : ArticleFields::all())
            if (!f.xmlName.isEmpty())
                f.load(*this, Value(pXML->ReadValue(f.xmlName)));
        pXML->LeaveNode();
    } catch (const NvError& e) {
        xmlform::raiseReported(e, QStringLiteral("clsArticulo.LoadXML"));
    }
    return 0;
}

}  // namespace nv
