// libFuzzer target of the NF-e reader and the business-rule check: any bytes are read as an NF-e
// text into a fresh model and, when the read succeeds, the rules run over what was read. Errors
// must come out as the library's exceptions, never as a crash, a leak or unbounded memory.
#include "doda/dfe/base/DODaDFeException.h"
#include "doda/dfe/nfe/DODaNFeValidarRegras.h"
#include "doda/dfe/nfe/DODaNFeXmlReader.h"

#include <QByteArray>
#include <QDateTime>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    doda::TNFe nfe;
    doda::TNFeXmlReader leitor(&nfe);
    leitor.Arquivo = QString::fromUtf8(bytes);
    bool lido = false;
    try {
        lido = leitor.LerXml();
    } catch (const doda::EDODaException&) {
        return 0;
    }
    if (lido) {
        doda::TNFeValidarRegras regras(nfe);
        regras.CodigoUFAutorizadora = 35;
        (void)regras.Validar(QDateTime(QDate(2026, 12, 17), QTime(10, 0, 0)));
    }
    return 0;
}
