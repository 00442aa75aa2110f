#include "business/screens/dialogs/formImpressaoPadrao.h"

#include "business/reports/libReport.h"
#include "core/libEnum.h"
#include "core/libinifile.h"
#include "platform/base/traced.h"

namespace ordavo {

namespace {
const QString kIni = QStringLiteral("impressao.ini");
const QString kGeral = QStringLiteral("geral");
} // namespace

int PodeImprimir(const QString& chave, bool automatico)
{
    return platform::traced(2, [&] {
        if (!automatico) return 0;
        const int confirma = IniLoadInteger(kIni, kGeral, QStringLiteral("confirma"), 0);
        const bool habilitado = chave.isEmpty() || IniLoadBool(kIni, kGeral, chave, false);
        if (!habilitado) return 2;
        if (confirma == 0) return 0;
        if (confirma == 1) return 1;
        return 2;
    });
}

void SetDefaultPageType()
{
    platform::traced([&] {
        const QString first = TOvEnumHelper<TOvReportPageType>::EnumToString(TOvReportPageType::rptInteira);
        ReportDefaultPageType = TOvEnumHelper<TOvReportPageType>::StringToEnum(
            IniLoadString(kIni, kGeral, QStringLiteral("formatopadrao"), first));
    });
}

} // namespace ordavo
