#include "doda/dfe/nfe/print/DANFeEventoRL.h"

#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/nfe/DODaNFe.h"
#include "doda/dfe/nfe/print/DANFeRL.h"
#include "doda/dfe/nfe/print/DODaDFeReportFortes.h"
#include "doda/dfe/nfe/print/DODaNFeDANFeRL.h"

namespace doda {

using platform::report::TReport;

namespace {

TDFeFiltroPDF FiltroEvento(const TNFe* nfe, const TDODaNFeDANFeRL& danfe)
{
    TDFeFiltroPDF filtro;
    filtro.MostrarProgresso = danfe.MostraStatus;
    filtro.Criador = QStringLiteral("Ordavo - TDODaNFe");
    if (nfe) {
        filtro.Titulo = QStringLiteral("Evento - Nota fiscal nº ") + TfrlDANFeRL::NumeroFormatado(*nfe, danfe.FormatarNumeroDocumento);
        filtro.Assunto = TfrlDANFeRL::AssuntoPDF(*nfe, danfe.FormatarNumeroDocumento);
    }
    return filtro;
}

} // namespace

TfrlDANFeEventoRL::TfrlDANFeEventoRL() : RLEvento(std::make_unique<TReport>()) {}

TfrlDANFeEventoRL::~TfrlDANFeEventoRL() = default;

void TfrlDANFeEventoRL::Imprimir(const TFabrica& fabrica, TDODaNFeDANFeRL& danfe, TInfEventoCollectionItem& evento,
                                 TNFe* documento)
{
    std::unique_ptr<TfrlDANFeEventoRL> form = fabrica();
    form->DocumentoNFe = documento;
    form->DANFE = &danfe;
    form->EventoNFe = &evento;
    if (documento)
        form->RLEvento->Title = ChaveSemPrefixo(documento->infNFe->Id);
    form->RLEvento->Prepare();
    TDFeReportFortes::EnviarImpressao({form->RLEvento.get()}, danfe, form->Caption);
}

void TfrlDANFeEventoRL::SalvarPDF(const TFabrica& fabrica, TDODaNFeDANFeRL& danfe, TInfEventoCollectionItem& evento,
                                  TNFe* documento, const QString& arquivo)
{
    std::unique_ptr<TfrlDANFeEventoRL> form = fabrica();
    form->DocumentoNFe = documento;
    form->DANFE = &danfe;
    form->EventoNFe = &evento;
    TDFeFiltroPDF filtro = FiltroEvento(documento, danfe);
    TDFeReportFortes::ExportarPDF(filtro, danfe, arquivo);
    form->RLEvento->Prepare();
    TDFeReportFortes::GravarPDF(*form->RLEvento, filtro);
}

void TfrlDANFeEventoRL::SalvarPDF(const TFabrica& fabrica, TDODaNFeDANFeRL& danfe, TInfEventoCollectionItem& evento,
                                  TNFe* documento, QIODevice& stream)
{
    std::unique_ptr<TfrlDANFeEventoRL> form = fabrica();
    form->DocumentoNFe = documento;
    form->DANFE = &danfe;
    form->EventoNFe = &evento;
    const TDFeFiltroPDF filtro = FiltroEvento(documento, danfe);
    form->RLEvento->Prepare();
    TDFeReportFortes::GravarPDF(*form->RLEvento, filtro, stream);
}

} // namespace doda
