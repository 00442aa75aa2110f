// The actions and reports of the sale screens, by the name the screen definition gives them. A name
// whose module this version does not have says so.
#include "business/entities/sales/uniDataVenda.h"
#include "business/entities/sales/uniDataVendaForma.h"
#include "business/fiscal/records/nfe/uniDataNfe.h"
#include "platform/base/traced.h"
#include "ui/libDialogs.h"

namespace ordavo {

void TCaseVenda::AcaoVenda(const QString& nome)
{
    platform::traced([&] {
        if (nome == QLatin1String("ANOTAFISCAL")) {
            if (GeraNFe(55, true, false)) CaseNfe().ExecuteView();
        } else if (nome == QLatin1String("ANOTAS")) {
            GeraNFeVendas();
        } else if (nome == QLatin1String("AOPTYWAY")) {
            OptyWay();
        } else if (nome == QLatin1String("RELVENDA")) {
            ImprimirVenda(false, false, false, QString());
        } else if (nome == QLatin1String("RELETIQUETA")) {
            ImprimeEtiqueta(false);
        } else if (nome == QLatin1String("RELORDEMPROD")) {
            ImprimeOrdemProd(false);
        } else if (nome == QLatin1String("RELCOZINHA")) {
            ImprimeCozinha();
        } else if (nome == QLatin1String("RELTEFLOJA")) {
            VendaForma->OperacaoTEF(2);
        } else if (nome == QLatin1String("RELTEFCLIENTE")) {
            VendaForma->OperacaoTEF(1);
        } else if (nome == QLatin1String("ACOMISSAO") || nome == QLatin1String("ACONSCOMISSAO") ||
                   nome == QLatin1String("ACAIXA") || nome == QLatin1String("AENTREGA") ||
                   nome == QLatin1String("DOCUMENTO") || nome == QLatin1String("RELCUSTO") ||
                   nome == QLatin1String("RELPESO") || nome == QLatin1String("RELFATURAFIADO") ||
                   nome == QLatin1String("RELFATURA") || nome == QLatin1String("RELDUPLICATA") ||
                   nome == QLatin1String("RELPROMISSORIA") || nome == QLatin1String("RELCARNE") ||
                   nome == QLatin1String("RELBOLETO")) {
            DialogModuloIndisponivel();
        }
    });
}

} // namespace ordavo
