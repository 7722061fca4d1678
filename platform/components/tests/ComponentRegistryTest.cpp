#include "platform/components/ComponentRegistry.h"

#include "runtime/NvError.h"

#include <gtest/gtest.h>

TEST(ComponentRegistry, CreatesByNameIgnoringCaseAndGivesNoneForAnAbsentComponent)
{
    nv::ComponentRegistry registry;
    int made = 0;
    registry.add(QStringLiteral("KXC10.ctlListRecord"), [&made] {
        auto object = std::make_unique<QObject>();
        object->setObjectName(QStringLiteral("lista %1").arg(++made));
        return object;
    });

    for (const char* name : {"KXC10.ctlListRecord", "kxc10.CTLLISTRECORD"}) {
        EXPECT_TRUE(registry.contains(QString::fromLatin1(name))) << name;
        const std::unique_ptr<QObject> object = registry.create(QString::fromLatin1(name));
        ASSERT_NE(object, nullptr) << name;
    }
    EXPECT_EQ(made, 2);  // a new object each time

    EXPECT_FALSE(registry.contains(QStringLiteral("tqmdl10.mdl_transacciones")));
    EXPECT_EQ(registry.create(QStringLiteral("tqmdl10.mdl_transacciones")), nullptr);
    EXPECT_EQ(registry.create(QString()), nullptr);
}

TEST(ComponentRegistry, RefusesASecondFactoryForTheSameName)
{
    nv::ComponentRegistry registry;
    registry.add(QStringLiteral("NV1.AutoText"), [] { return std::make_unique<QObject>(); });
    try {
        registry.add(QStringLiteral("nv1.autotext"), [] { return std::unique_ptr<QObject>(); });
        ADD_FAILURE() << "no error";
    } catch (const nv::NvError& e) {
        EXPECT_EQ(e.number(), nv::rt::DuplicateKey);
    }
    EXPECT_NE(registry.create(QStringLiteral("NV1.AutoText")), nullptr);
}
