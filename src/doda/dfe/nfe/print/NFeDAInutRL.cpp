#include "doda/dfe/nfe/print/NFeDAInutRL.h"

#include "doda/dfe/base/DODaDFeFormatacao.h"
#include "doda/dfe/nfe/DODaNFe.h"
#include "doda/dfe/nfe/print/DANFeRL.h"
#include "doda/dfe/nfe/print/DODaDFeReportFortes.h"
#include "doda/dfe/nfe/print/DODaNFeDANFeRL.h"

namespace doda {

using namespace platform::report;

namespace {

TDFeFiltroPDF FiltroInutilizacao(const TNFe* nfe, const TDODaNFeDANFeRL& danfe)
{
    TDFeFiltroPDF filtro;
    filtro.MostrarProgresso = danfe.MostraStatus;
    filtro.Criador = QStringLiteral("Ordavo - TDODaNFe");
    if (nfe) {
        const QString numero = TfrlDANFeRL::NumeroFormatado(*nfe, true);
        filtro.Titulo = QStringLiteral("Inutilização - Nota fiscal nº ") + numero;
        filtro.Assunto = QStringLiteral("Número:") + numero + QStringLiteral("; Data de emissão: ") +
                         FormatDateBr(nfe->ide->dEmi) + QStringLiteral("; Destinatário: ") + nfe->dest->xNome +
                         QStringLiteral("; CNPJ: ") + nfe->dest->CNPJCPF;
    }
    return filtro;
}

void LinhasDeUmPixel(TReportContainer& container)
{
    for (const TReportContainer::TChild& filho : container.Children()) {
        if (filho.Container)
            LinhasDeUmPixel(*filho.Container);
        for (TReportBand* banda = filho.Band.get(); banda; banda = banda->ExistingChildBand())
            for (const auto& c : banda->Controls())
                if (auto* d = dynamic_cast<TReportDraw*>(c.get()); d && d->Kind == TReportDrawKind::dkRectangle)
                    d->PenWidth = 1;
    }
}

} // namespace

TfrmNFeDAInutRL::TfrmNFeDAInutRL() : RLNFeInut(std::make_unique<TReport>()) {}

TfrmNFeDAInutRL::~TfrmNFeDAInutRL() = default;

void TfrmNFeDAInutRL::Imprimir(const TFabrica& fabrica, TDODaNFeDANFeRL& danfe, TinutNFe& inutilizacao, TNFe* documento)
{
    std::unique_ptr<TfrmNFeDAInutRL> form = fabrica();
    form->InutNFe = &inutilizacao;
    form->DocumentoNFe = documento;
    form->DANFE = &danfe;
    form->RLNFeInut->Prepare();
    TDFeReportFortes::EnviarImpressao({form->RLNFeInut.get()}, danfe);
}

void TfrmNFeDAInutRL::SalvarPDF(const TFabrica& fabrica, TDODaNFeDANFeRL& danfe, TinutNFe& inutilizacao, TNFe* documento,
                                const QString& arquivo)
{
    std::unique_ptr<TfrmNFeDAInutRL> form = fabrica();
    form->InutNFe = &inutilizacao;
    form->DocumentoNFe = documento;
    form->DANFE = &danfe;
    TDFeFiltroPDF filtro = FiltroInutilizacao(documento, danfe);
    TDFeReportFortes::ExportarPDF(filtro, danfe, arquivo);
    LinhasDeUmPixel(*form->RLNFeInut);
    form->RLNFeInut->Prepare();
    TDFeReportFortes::GravarPDF(*form->RLNFeInut, filtro);
}

void TfrmNFeDAInutRL::SalvarPDF(const TFabrica& fabrica, TDODaNFeDANFeRL& danfe, TinutNFe& inutilizacao, TNFe* documento,
                                QIODevice& stream)
{
    std::unique_ptr<TfrmNFeDAInutRL> form = fabrica();
    form->InutNFe = &inutilizacao;
    form->DocumentoNFe = documento;
    form->DANFE = &danfe;
    const TDFeFiltroPDF filtro = FiltroInutilizacao(documento, danfe);
    LinhasDeUmPixel(*form->RLNFeInut);
    form->RLNFeInut->Prepare();
    TDFeReportFortes::GravarPDF(*form->RLNFeInut, filtro, stream);
}

} // namespace doda
