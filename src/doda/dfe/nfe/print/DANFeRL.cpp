#include "doda/dfe/nfe/print/DANFeRL.h"

#include "doda/dfe/base/DODaDFeFormatacao.h"
#include "doda/dfe/nfe/DODaNFe.h"
#include "doda/dfe/nfe/print/DODaDFeReportFortes.h"
#include "doda/dfe/nfe/print/DODaNFeDANFeRL.h"

#include <QIODevice>

namespace doda {

using platform::report::TReport;

TfrlDANFeRL::TfrlDANFeRL() : RLNFe(std::make_unique<TReport>()) {}

TfrlDANFeRL::~TfrlDANFeRL() = default;

void TfrlDANFeRL::Preparar() { RLNFe->Prepare(); }

QString TfrlDANFeRL::NumeroFormatado(const TNFe& nfe, bool formatar)
{
    return formatar ? FormatFloatBr(double(nfe.ide->nNF), QStringLiteral("000,000,000")) : QString::number(nfe.ide->nNF);
}

QString TfrlDANFeRL::TituloPDF(const TNFe& nfe, bool formatar)
{
    return QStringLiteral("DANFE - Nota fiscal nº ") + NumeroFormatado(nfe, formatar);
}

QString TfrlDANFeRL::AssuntoPDF(const TNFe& nfe, bool formatar)
{
    return QStringLiteral("Número:") + NumeroFormatado(nfe, formatar) + QStringLiteral("; Data de emissão: ") +
           FormatDateBr(nfe.ide->dEmi) + QStringLiteral("; Destinatário: ") + nfe.dest->xNome + QStringLiteral("; CNPJ: ") +
           nfe.dest->CNPJCPF + QStringLiteral("; Valor total: ") + FormatFloatBr(nfe.total->ICMSTot->vNF);
}

void TfrlDANFeRL::Imprimir(const TFabrica& fabrica, TDODaNFeDANFeRL& danfe, const QList<TNFe*>& documentos)
{
    std::vector<std::unique_ptr<TfrlDANFeRL>> formularios;
    std::vector<const TReport*> relatorios;
    for (TNFe* nfe : documentos) {
        if (!nfe)
            continue;
        std::unique_ptr<TfrlDANFeRL> form = fabrica();
        form->DocumentoNFe = nfe;
        form->DANFE = &danfe;
        form->AjustePDF = 0;
        form->Preparar();
        relatorios.push_back(form->RLNFe.get());
        formularios.push_back(std::move(form));
    }
    if (relatorios.empty())
        return;
    TDFeReportFortes::EnviarImpressao(relatorios, danfe, formularios.front()->Caption);
}

namespace {

TDFeFiltroPDF FiltroDANFE(const TNFe& nfe, const TDODaNFeDANFeRL& danfe)
{
    TDFeFiltroPDF filtro;
    filtro.MostrarProgresso = danfe.MostraStatus;
    filtro.Titulo = TfrlDANFeRL::TituloPDF(nfe, danfe.FormatarNumeroDocumento);
    filtro.Assunto = TfrlDANFeRL::AssuntoPDF(nfe, danfe.FormatarNumeroDocumento);
    filtro.Criador = QStringLiteral("Ordavo - TDODaNFe");
    return filtro;
}

} // namespace

void TfrlDANFeRL::SalvarPDF(const TFabrica& fabrica, TDODaNFeDANFeRL& danfe, TNFe& documento, const QString& arquivo)
{
    std::unique_ptr<TfrlDANFeRL> form = fabrica();
    form->DocumentoNFe = &documento;
    form->DANFE = &danfe;
    TDFeFiltroPDF filtro = FiltroDANFE(documento, danfe);
    TDFeReportFortes::ExportarPDF(filtro, danfe, arquivo);
    form->AjustePDF = 10;
    form->Preparar();
    TDFeReportFortes::GravarPDF(*form->RLNFe, filtro);
}

void TfrlDANFeRL::SalvarPDF(const TFabrica& fabrica, TDODaNFeDANFeRL& danfe, TNFe& documento, QIODevice& stream)
{
    std::unique_ptr<TfrlDANFeRL> form = fabrica();
    form->DocumentoNFe = &documento;
    form->DANFE = &danfe;
    const TDFeFiltroPDF filtro = FiltroDANFE(documento, danfe);
    form->AjustePDF = 10;
    form->Preparar();
    TDFeReportFortes::GravarPDF(*form->RLNFe, filtro, stream);
}

} // namespace doda
