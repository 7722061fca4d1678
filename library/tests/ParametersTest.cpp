/*
 * Pins down how clsParameters behaves as an ordered collection: positions count from 1, names
 * match without regard to case, and a look-up that finds nothing returns null instead of raising.
 * The tests share a fixture, which gtest builds afresh and fills through SetUp before each test
 * body. CreateParameter only builds an object, and add is what stores it under a key. The last
 * test reaches the same bag through two clsLibraryString helpers.
 */
#include "library/clsLibraryString.h"
#include "library/clsParameters.h"
#include "library/tests/ErrorOf.h"

#include <gtest/gtest.h>

using nv::clsLibraryString;
using nv::clsParameters;
using nv::Value;

namespace {

// A bag holding "A", "B" and "C" in that order, with the values 1, 2 and 3.
class ParameterBag : public testing::Test {
protected:
    void SetUp() override
    {
        // Values follow the positions, so the value 2 identifies "B" both by place and by content.
        int n = 0;
        for (const QString& name : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})
            bag.add(bag.CreateParameter(name, 0, Value(++n)));
    }

    // Walks the bag in its own order and reads the present name of each parameter, which can
    // differ from the key it was added under.
    QStringList names() const
    {
        QStringList list;
        for (const auto& parameter : bag)
            list << parameter->ParName();
        return list;
    }

    clsParameters bag;
};

}  // namespace

TEST_F(ParameterBag, KeepsTheOrderOfAddingAndFindsNamesWithoutCase)
{
    EXPECT_EQ(bag.Count(), 3);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(bag.Item(2)->ParName(), QStringLiteral("B"));
    EXPECT_EQ(bag.Item(QStringLiteral("b"))->ParName(), QStringLiteral("B"));
    // A number in a Value is taken as a position, even when stored as a double, and text is taken
    // as a name.
    EXPECT_EQ(bag.Item(Value(2.0))->ParName(), QStringLiteral("B"));
    EXPECT_EQ(bag.Item(Value(QStringLiteral("c")))->ParName(), QStringLiteral("C"));
}

TEST_F(ParameterBag, AnswersNoneForWhatItDoesNotHold)
{
    // 0 and 4 lie just outside the valid positions 1 to 3. The text "2" is a name, not a position,
    // so it finds nothing, and 1e12 does not fit a 32-bit integer.
    for (const Value& absent : {Value(0), Value(4), Value(-1), Value(QStringLiteral("Z")), Value(QStringLiteral("2")),
                                Value(QDate(2008, 1, 1)), Value(), Value::null(), Value(1e12)})
        EXPECT_EQ(bag.Item(absent), nullptr) << absent.textOr().toStdString();
}

TEST_F(ParameterBag, ARepeatedNameIsRefusedAndLeavesTheBagAsItWas)
{
    // "a" clashes with the key "A" because keys ignore case. The count afterwards shows that the
    // refused parameter was not left in the bag.
    EXPECT_EQ(errorOf([&] { bag.add(bag.CreateParameter(QStringLiteral("a"), 0)); }), nv::rt::DuplicateKey);
    EXPECT_EQ(bag.Count(), 3);
    EXPECT_EQ(errorOf([&] { bag.add(nullptr); }), nv::rt::ObjectNotSet);
}

TEST_F(ParameterBag, RemovingMovesLaterParametersUp)
{
    bag.Remove(Value(QStringLiteral("b")));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    // Positions close up after a removal: with "B" gone, "C" moves from 3 to 2.
    EXPECT_EQ(bag.Item(2)->ParName(), QStringLiteral("C"));
    // Removing a name or position that is not there does nothing and raises nothing.
    bag.Remove(Value(QStringLiteral("Z")));
    bag.Remove(Value(9));
    EXPECT_EQ(bag.Count(), 2);
    bag.Remove(Value(1));
    EXPECT_EQ(names(), QStringList{QStringLiteral("C")});
}

TEST_F(ParameterBag, TheKeyIsTheNameAtTheTimeOfAdding)
{
    // Renaming changes the object but not its key, so the old name still finds it and the new one
    // does not.
    bag.Item(1)->setParName(QStringLiteral("Renamed"));
    EXPECT_EQ(bag.Item(QStringLiteral("A"))->ParName(), QStringLiteral("Renamed"));
    EXPECT_EQ(bag.Item(QStringLiteral("Renamed")), nullptr);
}

TEST_F(ParameterBag, CreateParameterFillsTheFieldsAndDoesNotAdd)
{
    const auto bare = bag.CreateParameter(QStringLiteral("Fecha"), 3);
    EXPECT_EQ(bare->ParName(), QStringLiteral("Fecha"));
    EXPECT_EQ(bare->ParType(), 3);
    EXPECT_EQ(bare->Size(), 0);
    EXPECT_EQ(bare->DataType(), 0);
    // An omitted default is empty text, whereas an omitted value is marked as missing; the two
    // states are distinct.
    EXPECT_EQ(bare->DefaultValue(), Value(QString()));
    EXPECT_TRUE(bare->Value().isMissing());
    EXPECT_EQ(bag.Count(), 3);

    const auto full = bag.CreateParameter(QStringLiteral("Total"), 1, Value(12.5), 10, QStringLiteral("0"), 5);
    EXPECT_EQ(full->Value(), Value(12.5));
    EXPECT_EQ(full->Size(), 10);
    EXPECT_EQ(full->DefaultValue(), Value(QStringLiteral("0")));
    EXPECT_EQ(full->DataType(), 5);

    // 32768 and -32769 are each one step outside the signed 16-bit range of -32768 to 32767.
    EXPECT_EQ(errorOf([&] { bag.CreateParameter(QStringLiteral("X"), 0, Value(), 32768); }), nv::rt::Overflow);
    EXPECT_EQ(errorOf([&] { bag.CreateParameter(QStringLiteral("X"), 0, Value(), -32769); }), nv::rt::Overflow);
}

TEST_F(ParameterBag, AnObjectValueComesBackAsTheSameObject)
{
    auto document = std::make_shared<QString>(QStringLiteral("factura"));
    bag.Item(1)->setValue(Value::object(document));
    EXPECT_EQ(bag.Item(1)->Value().toObject<QString>(), document);
    // The bag keeps its parameters alive.
    std::weak_ptr<nv::clsParameter> watched = bag.Item(1);
    // A weak_ptr does not own its object, and the pointer returned by Item is gone by now, so an
    // unexpired watch means that the bag itself is an owner.
    EXPECT_FALSE(watched.expired());
}

TEST_F(ParameterBag, LibraryLookUpsAnswerEmptyOrNoneWhenAbsent)
{
    EXPECT_EQ(clsLibraryString::ValueInParameters(bag, Value(QStringLiteral("b"))), Value(2));
    EXPECT_EQ(clsLibraryString::ValueInParameters(bag, Value(3)), Value(3));
    // Absence shows differently in the two helpers: ValueInParameters gives an empty Value,
    // GETParameter a null pointer.
    EXPECT_TRUE(clsLibraryString::ValueInParameters(bag, Value(QStringLiteral("Z"))).isEmpty());
    EXPECT_EQ(clsLibraryString::GETParameter(QStringLiteral("C"), bag), bag.Item(3));
    EXPECT_EQ(clsLibraryString::GETParameter(QStringLiteral("Z"), bag), nullptr);
}
