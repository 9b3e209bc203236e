// SPDX-License-Identifier: GPL-3.0-or-later
// The catalog a new plan copies follows the locale's language: a Spanish desktop
// gets supermarket_es.pvm, with Spanish names, metric units and no shop of one
// country, and the same foodstuffs, groups, priorities and shelf lives as English.

#include <QFileInfo>

#include <set>
#include <string>

#include "LocaleTestSupport.h"
#include "UiTestSupport.h"
#include "app/ProvisioApp.h"
#include "document/CatalogFile.h"
#include "document/PlanDocument.h"
#include "model/Aisle.h"
#include "model/Foodstuff.h"
#include "model/Market.h"

using namespace provisio;

namespace {

Market LoadTemplate(const QLocale& locale)
{
    Market market;
    const QString path = ProvisioApp::FindTemplateCatalog(locale);
    EXPECT_TRUE(CatalogFile::Load(market, path.toStdString())) << path.toStdString();
    return market;
}

TEST(TemplateCatalogTest, EachLanguageFindsItsOwnCatalog)
{
    EXPECT_EQ(QFileInfo(ProvisioApp::FindTemplateCatalog(QLocale(QStringLiteral("es_ES")))).fileName(),
              QStringLiteral("supermarket_es.pvm"));
    EXPECT_EQ(QFileInfo(ProvisioApp::FindTemplateCatalog(QLocale(QStringLiteral("es_MX")))).fileName(),
              QStringLiteral("supermarket_es.pvm"));
    // English, and a language without a catalog of its own, have the English one.
    for (const char* name : {"en_US", "de_DE", "C"})
        EXPECT_EQ(QFileInfo(ProvisioApp::FindTemplateCatalog(QLocale(QString::fromLatin1(name)))).fileName(),
                  QStringLiteral("supermarket.pvm"))
            << name;
}

TEST(TemplateCatalogTest, ANewSpanishPlanHasTheSpanishCatalog)
{
    const Market english = LoadTemplate(QLocale(QLocale::English, QLocale::UnitedStates));
    const Market spanish = LoadTemplate(QLocale(QLocale::Spanish, QLocale::Spain));
    PlanDocument doc;
    ASSERT_TRUE(doc.OnNewDocument(spanish));
    const Aisle* pGrains = doc.GetMarket().FindAisle(1);
    ASSERT_NE(pGrains, nullptr);
    EXPECT_EQ(pGrains->m_name, "Cereales y granos");
    ASSERT_EQ(spanish.GetFoodstuffCount(), english.GetFoodstuffCount());

    const std::set<std::string> englishUnits = {"lb", "qt", "gal", "oz"};
    const std::set<std::string> englishShops = {"Costco",    "Walmart", "Kroger",     "Amazon",
                                                "Walgreens", "Target",  "Home Depot", "Home Storage Center"};
    for (const auto& pAisle : english.Aisles()) {
        for (const auto& pFood : pAisle->Foodstuffs()) {
            SCOPED_TRACE(pFood->m_name);
            const Foodstuff* pSpanish = spanish.FindFoodstuff(pFood->m_id);
            ASSERT_NE(pSpanish, nullptr);
            EXPECT_EQ(spanish.FindAisleOfFoodstuff(pSpanish)->m_id, pAisle->m_id);
            EXPECT_EQ(englishUnits.count(pSpanish->m_unit), 0u) << pSpanish->m_unit;
            EXPECT_EQ(englishShops.count(pSpanish->m_vendor), 0u) << pSpanish->m_vendor;
            EXPECT_GT(pSpanish->m_quantity, 0u);
            EXPECT_GT(pSpanish->m_cost, 0u);
            EXPECT_EQ(pSpanish->m_time, pFood->m_time);
            EXPECT_EQ(pSpanish->m_shelfLife, pFood->m_shelfLife);
            EXPECT_EQ(pSpanish->m_priority, pFood->m_priority);
            EXPECT_EQ(pSpanish->m_group, pFood->m_group);
        }
    }
    ASSERT_NE(spanish.FindFoodstuff(604), nullptr);
    EXPECT_EQ(spanish.FindFoodstuff(604)->m_name, "Miel");
    // A pound of wheat a year is about half a kilogram, at about twice the price.
    const Foodstuff* pWheat = spanish.FindFoodstuff(101);
    ASSERT_NE(pWheat, nullptr);
    EXPECT_EQ(pWheat->m_unit, "kg");
    EXPECT_EQ(pWheat->m_quantity, 68u);  // 150 lb
    EXPECT_EQ(pWheat->m_cost, 120u);     // 55 cents a pound
}

}  // namespace
