#include "main/data/ReportHandOver.h"

#include "main/data/TDATALAR.h"
#include "shared/ini/IniFile.h"
#include "shared/ini/ReportRequest.h"
#include "shared/ui/Desktop.h"

#include <QFileInfo>

namespace ostrivo {

bool handToRapor(TDATALAR &data, const ReportRequest &request)
{
    IniFile settings(data.settingsFile());
    if (!writeReportRequest(settings, request))
        return false;
    const QString program = data.programFile(QStringLiteral("Rapor"));
    if (QFileInfo(program).isFile())
        ui::Desktop::startDetached(program, {}, data.programFolder());
    return true;
}

} // namespace ostrivo
