// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AccessibleFactory.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

#include "ui/AccessibleChoice.h"
#include "ui/FoodstuffForm.h"
#include "ui/reports/ProgressChart.h"

namespace provisio {

namespace {

QAccessibleInterface* MakeAccessible(const QString& strClass, QObject* pObject)
{
    if (!pObject || !pObject->isWidgetType())
        return nullptr;
    auto* pWidget = static_cast<QWidget*>(pObject);
    // Classes are matched by name, and the program's own classes by their meta-object name, so a
    // renamed class still matches.
    if (strClass == QLatin1String("QComboBox"))
        return new AccessibleChoice(static_cast<QComboBox*>(pWidget));
    if (strClass == QLatin1String(ProgressChart::staticMetaObject.className()))
        return new QAccessibleWidget(pWidget, QAccessible::Chart);
    if (strClass == QLatin1String(FoodstuffForm::staticMetaObject.className()))
        return new QAccessibleWidget(pWidget, QAccessible::Pane);
    // Returning null leaves every other object to Qt's own accessibility.
    return nullptr;
}

}  // namespace

void InstallAccessibleFactory()
{
    // A function-local static is initialised once, and the comma expression installs the factory
    // on that first call only.
    static const bool bInstalled = (QAccessible::installFactory(MakeAccessible), true);
    (void)bInstalled;
}

}  // namespace provisio
