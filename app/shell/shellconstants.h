#pragma once

#include "personfolders.h"

#include <QString>

// The names the program is known by, to its settings, its log, its single
// instance and the update check.
namespace ShellConstants
{
    inline const QString Version = QStringLiteral("8.1.0");
    // Those of the person's folders (settings, data, cache).
    inline const QString OrganizationName = QString::fromLatin1(PersonFolders::Organization);
    inline const QString ApplicationName = QString::fromLatin1(PersonFolders::Application);
    // The product as the window shows it.
    inline const QString ProductTitle = QStringLiteral("Quenrow (iOS)");
    inline const QString InstanceName = QStringLiteral("zodOzerizar");
}
