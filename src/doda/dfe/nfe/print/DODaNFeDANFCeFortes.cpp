#include "doda/dfe/nfe/print/DODaNFeDANFCeFortes.h"

#include "doda/dfe/base/DODaDFeFormatacao.h"
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/nfe/DODaNFe.h"
#include "doda/dfe/nfe/DODaNFeNotasFiscais.h"
#include "doda/dfe/nfe/print/DODaDFeReportFortes.h"
#include "doda/dfe/nfe/print/DODaNFeDANFCeFortesFr.h"

#include <QIODevice>

#include <cmath>

namespace doda {

using namespace platform::report;

TDODaNFeDANFCeFortes::TDODaNFeDANFCeFortes()
{
    FonteLinhaItem.Name = QStringLiteral("Liberation Mono");
    FonteLinhaItem.Size = 7;
}

TDODaNFeDANFCeFortes::~TDODaNFeDANFCeFortes() = default;

int TDODaNFeDANFCeFortes::LarguraPapelMM(int larguraBobina)
{
    return int(std::lround(larguraBobina / (96.0 / 25.4)));
}

void TDODaNFeDANFCeFortes::SelecionarNFe(TNFe* nfe)
{
    if (nfe) {
        FNFe = nfe;
        return;
    }
    if (!DODaNFe()) throw EDODaNFeException(QStringLiteral("Componente DODaNFe não atribuído"));
    FNFe = DODaNFe()->Documentos->GetItem(0)->NFe.get();
}

void TDODaNFeDANFCeFortes::ImprimirDANFE(TNFe* nfe)
{
    SelecionarNFe(nfe);
    ExecutarImpressao(false, false, nullptr, TSaida::Impressora);
}

void TDODaNFeDANFCeFortes::ImprimirDANFECancelado(TNFe* nfe)
{
    SelecionarNFe(nfe);
    ExecutarImpressao(true, true, nullptr, TSaida::Impressora);
}

void TDODaNFeDANFCeFortes::ImprimirDANFEResumido(TNFe* nfe)
{
    SelecionarNFe(nfe);
    ExecutarImpressao(false, true, nullptr, TSaida::Impressora);
}

void TDODaNFeDANFCeFortes::ImprimirDANFEPDF(TNFe* nfe) { ExportarPDF(nfe, false, false); }
void TDODaNFeDANFCeFortes::ImprimirDANFEPDF(QIODevice* stream, TNFe* nfe) { ExportarPDF(stream, nfe, false, false); }
void TDODaNFeDANFCeFortes::ImprimirDANFEResumidoPDF(TNFe* nfe) { ExportarPDF(nfe, false, true); }
void TDODaNFeDANFCeFortes::ImprimirDANFEResumidoPDF(QIODevice* stream, TNFe* nfe) { ExportarPDF(stream, nfe, false, true); }
void TDODaNFeDANFCeFortes::ImprimirEVENTO(TNFe* nfe) { ImprimirDANFECancelado(nfe); }
void TDODaNFeDANFCeFortes::ImprimirEVENTOPDF(TNFe* nfe) { ExportarPDF(nfe, true, true); }
void TDODaNFeDANFCeFortes::ImprimirEVENTOPDF(QIODevice* stream, TNFe* nfe) { ExportarPDF(stream, nfe, true, true); }

void TDODaNFeDANFCeFortes::ExportarPDF(TNFe* nfe, bool cancelamento, bool resumido)
{
    // Every file written stays listed (CR LF between names), so a caller attaching the files of
    // several documents gets all of them.
    SetArquivoPDF(QString());
    if (nfe || !DODaNFe()) {
        SelecionarNFe(nfe);
        ExecutarImpressao(cancelamento, resumido, nullptr, TSaida::PDF);
        return;
    }
    struct TRestaura {
        int& indice;
        ~TRestaura() { indice = 0; }
    } restaura{IndiceDocumento};
    const int total = DODaNFe()->Documentos->Count();
    if (total == 0) SelecionarNFe(nullptr); // the list's index error
    for (int i = 0; i < total; ++i) {
        IndiceDocumento = i;
        SelecionarNFe(DODaNFe()->Documentos->GetItem(i)->NFe.get());
        ExecutarImpressao(cancelamento, resumido, nullptr, TSaida::PDF);
    }
}

void TDODaNFeDANFCeFortes::ExportarPDF(QIODevice* stream, TNFe* nfe, bool cancelamento, bool resumido)
{
    if (!stream) throw EDODaNFeException(QStringLiteral("AStream precisa estar definido"));
    SelecionarNFe(nfe);
    ExecutarImpressao(cancelamento, resumido, stream, TSaida::PDF);
}

void TDODaNFeDANFCeFortes::ExecutarImpressao(bool cancelamento, bool resumido, QIODevice* stream, TSaida saida)
{
    TDODaNFeDANFCeFortesFr form(*this);
    form.Resumido = resumido || !ImprimeItens;
    form.SaidaPDF = saida == TSaida::PDF;
    TReport& relatorio = cancelamento ? *form.rlCancelamento : *form.rlVenda;

    const QString chave = ChaveSemPrefixo(FNFe->infNFe->Id);
    QString titulo = NomeDocumento();
    if (titulo.isEmpty()) titulo = chave + (cancelamento ? QStringLiteral("-cancelado") : QString()) + QStringLiteral("-nfe.xml");
    relatorio.Title = titulo;

    relatorio.Margins.LeftMargin = MargemEsquerda;
    relatorio.Margins.RightMargin = MargemDireita;
    relatorio.Margins.TopMargin = MargemSuperior;
    relatorio.Margins.BottomMargin = MargemInferior;
    relatorio.PageSetup.PaperSize = TReportPaperSize::psCustom;
    relatorio.PageSetup.PaperWidth = LarguraPapelMM(LarguraBobina);
    // A roll has no page length: one page as long as the receipt.
    relatorio.PageSetup.ContinuousHeight = true;

    if (saida == TSaida::Impressora) {
        if (!relatorio.Prepare()) return;
        TDFeReportFortes::EnviarImpressao({&relatorio}, *this, titulo);
        return;
    }

    if (!relatorio.Prepare()) return;
    TDFeFiltroPDF filtro;
    filtro.MostrarProgresso = MostraStatus;
    filtro.Titulo = titulo;
    if (stream) {
        TDFeReportFortes::GravarPDF(relatorio, filtro, *stream);
        return;
    }
    const QString arquivo = DefinirNomeArquivo(PathPDF(), chave + QStringLiteral("-nfe.pdf"), NomeDocumento(), QStringLiteral("pdf"));
    TDFeReportFortes::ExportarPDF(filtro, *this, arquivo);
    TDFeReportFortes::GravarPDF(relatorio, filtro);
    AdicionarArquivoPDF(filtro.FileName);
}

} // namespace doda
