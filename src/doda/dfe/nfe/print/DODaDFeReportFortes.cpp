#include "doda/dfe/nfe/print/DODaDFeReportFortes.h"

#include "doda/dfe/base/DODaDFeException.h"

namespace doda {

using namespace platform::report;

void TDFeReportFortes::AplicarImpressora(TDFeImpressao& impressao, const TDODaDFeReport& componente)
{
    impressao.MostrarProgresso = componente.MostraStatus;
    impressao.MostrarDialogo = componente.MostraSetup && !componente.MostraPreview;
    impressao.MostrarPreview = componente.MostraPreview;
    if (componente.NumCopias() > 0) {
        if (!componente.Impressora.isEmpty() && componente.Impressora != impressao.Impressora)
            impressao.Impressora = componente.Impressora;
        impressao.Duplex = false;
        if (impressao.Copias != componente.NumCopias())
            impressao.Copias = componente.NumCopias();
    }
}

void TDFeReportFortes::AplicarMargens(TReport& relatorio, const TDODaDFeReport& componente)
{
    relatorio.Margins.TopMargin = componente.MargemSuperior;
    relatorio.Margins.BottomMargin = componente.MargemInferior;
    relatorio.Margins.LeftMargin = componente.MargemEsquerda;
    relatorio.Margins.RightMargin = componente.MargemDireita;
}

void TDFeReportFortes::ExportarPDF(TDFeFiltroPDF&, const TDODaDFeReport&, const QString&)
{
    throw EDODaDFeException(QStringLiteral("ExportarPDF ainda não construído"));
}

bool TDFeReportFortes::LerLogo(TReportImage& imagem, const QString&)
{
    imagem.Picture = QImage();
    return false;
}

void TDFeReportFortes::AplicarLogoConfig(TReportImage& imagem, const TExpandeLogoMarcaConfig& config)
{
    imagem.Scaled = config.Dimensionar;
    imagem.Stretch = config.Esticar;
}

void TDFeReportFortes::AjustarTamanhoFonte(TReportLabel&, int) {}

QString TDFeReportFortes::AjustarTextoLargura(const QString& texto, int, const TReportFont&) { return texto; }

void TDFeReportFortes::GravarPDF(const std::vector<const TReport*>&, const TDFeFiltroPDF&)
{
    throw EDODaDFeException(QStringLiteral("GravarPDF ainda não construído"));
}

void TDFeReportFortes::GravarPDF(const std::vector<const TReport*>&, const TDFeFiltroPDF&, QIODevice&)
{
    throw EDODaDFeException(QStringLiteral("GravarPDF ainda não construído"));
}

void TDFeReportFortes::Imprimir(const std::vector<const TReport*>&, const TDFeImpressao&)
{
    throw EDODaDFeException(QStringLiteral("Imprimir ainda não construído"));
}

} // namespace doda
