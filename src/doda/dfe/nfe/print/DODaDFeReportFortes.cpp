#include "doda/dfe/nfe/print/DODaDFeReportFortes.h"

#include "doda/dfe/base/DODaDFeException.h"
#include "doda/dfe/base/DODaDFeFormatacao.h"
#include "platform/base/Exceptions.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>

#include <algorithm>

namespace doda {

using namespace platform::report;

namespace {

QPageLayout LayoutDaPagina(const TReportPage& page)
{
    const double w = page.Width / PixelsPerMM, h = page.Height / PixelsPerMM;
    const QPageSize size(QSizeF(std::min(w, h), std::max(w, h)), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    return QPageLayout(size, w > h ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

void AplicarInformacoes(TReport& relatorio, const TDFeFiltroPDF& filtro)
{
    if (!filtro.Titulo.isEmpty())
        relatorio.Title = filtro.Titulo;
    relatorio.Subject = filtro.Assunto;
    relatorio.Creator = filtro.Criador;
}

} // namespace

void TDFeReportFortes::AplicarImpressora(TDFeImpressao& impressao, const TDODaDFeReport& componente)
{
    impressao.MostrarProgresso = componente.MostraStatus;
    impressao.MostrarDialogo = componente.MostraSetup && !componente.MostraPreview;
    impressao.MostrarPreview = componente.MostraPreview;
    if (componente.NumCopias() <= 0)
        return;
    if (!componente.Impressora.isEmpty() && componente.Impressora != impressao.Impressora)
        impressao.Impressora = componente.Impressora;
    impressao.Duplex = false;
    if (impressao.Copias != componente.NumCopias())
        impressao.Copias = componente.NumCopias();
}

void TDFeReportFortes::AplicarMargens(TReport& relatorio, const TDODaDFeReport& componente)
{
    relatorio.Margins.TopMargin = componente.MargemSuperior;
    relatorio.Margins.BottomMargin = componente.MargemInferior;
    relatorio.Margins.LeftMargin = componente.MargemEsquerda;
    relatorio.Margins.RightMargin = componente.MargemDireita;
}

void TDFeReportFortes::ExportarPDF(TDFeFiltroPDF& filtro, const TDODaDFeReport& componente, const QString& arquivo)
{
    QString nome = arquivo.trimmed();
    if (nome.isEmpty())
        throw EDODaDFeException(QStringLiteral("Erro ao gerar PDF. Arquivo não informado"));
    const qsizetype barra = std::max(nome.lastIndexOf(u'/'), nome.lastIndexOf(u'\\'));
    if (barra < 0) {
        nome = TDODaDFeReport::PastaAplicacao() + nome;
    } else {
        const QString pasta = nome.left(barra);
        if (!pasta.isEmpty() && !QDir().mkpath(pasta))
            throw EDODaDFeException(QStringLiteral("Erro ao gerar PDF. Diretório: ") + pasta +
                                    QStringLiteral(" não pode ser criado"));
    }
    filtro.MostrarProgresso = componente.MostraStatus;
    filtro.FileName = nome;
}

bool TDFeReportFortes::LerLogo(TReportImage& imagem, const QString& logo)
{
    imagem.Picture = QImage();
    const QString texto = logo.trimmed();
    if (texto.isEmpty())
        return false;
    // A short text may name a file; a picture's bytes are never taken for a file name.
    if (texto.size() < 4096 && !texto.contains(QChar(0)) && QFileInfo(texto).isFile())
        return imagem.LoadFromFile(texto);
    QImage picture;
    if (!picture.loadFromData(logo.toLatin1()))
        return false;
    imagem.Picture = picture;
    return true;
}

void TDFeReportFortes::AplicarLogoConfig(TReportImage& imagem, const TExpandeLogoMarcaConfig& config)
{
    imagem.Scaled = config.Dimensionar;
    imagem.Stretch = config.Esticar;
    if (config.Altura < 1 && config.Esquerda < 1 && config.Topo < 1 && config.Largura < 1)
        return;
    imagem.Top = config.Topo;
    imagem.Left = config.Esquerda;
    imagem.Height = config.Altura;
    imagem.Width = config.Largura;
}

void TDFeReportFortes::AjustarTamanhoFonte(TReportLabel& memo, int tamanhoMinimo)
{
    TReportFont fonte = memo.Font;
    const double minimo = std::max(tamanhoMinimo, 1);
    while (fonte.Size > minimo) {
        if (TextWidth(fonte, memo.Text) <= memo.Width)
            break;
        fonte.Size -= 1;
    }
    memo.Font.Size = fonte.Size;
}

QString TDFeReportFortes::AjustarTextoLargura(const QString& texto, int largura, const TReportFont& fonte)
{
    // the widest padding is one character below the first that reaches the width; the loop is
    // bounded by the width itself (no character is narrower than a pixel... nor drawn in less)
    int tamanho = int(texto.size());
    const int limite = tamanho + std::max(largura, 0) + 1;
    while (tamanho < limite) {
        ++tamanho;
        if (TextWidth(fonte, PadSpace(texto, tamanho)) >= largura)
            break;
    }
    return PadSpace(texto, tamanho - 1);
}

void TDFeReportFortes::GravarPDF(TReport& relatorio, const TDFeFiltroPDF& filtro)
{
    AplicarInformacoes(relatorio, filtro);
    const QString nome = filtro.FileName;
    QSaveFile arquivo(nome);
    if (!arquivo.open(QIODevice::WriteOnly))
        throw EDODaDFeException(QStringLiteral("Erro ao gerar PDF. Não foi possível criar o arquivo ") + nome + QStringLiteral(": ") +
                                arquivo.errorString());
    try {
        relatorio.SaveToPDF(arquivo);
    } catch (const platform::Exception&) {
        arquivo.cancelWriting();
        throw EDODaDFeException(QStringLiteral("Erro ao gerar PDF. Não foi possível gravar o arquivo ") + nome);
    }
    if (!arquivo.commit())
        throw EDODaDFeException(QStringLiteral("Erro ao gerar PDF. Não foi possível gravar o arquivo ") + nome + QStringLiteral(": ") +
                                arquivo.errorString());
}

void TDFeReportFortes::GravarPDF(TReport& relatorio, const TDFeFiltroPDF& filtro, QIODevice& destino)
{
    AplicarInformacoes(relatorio, filtro);
    try {
        relatorio.SaveToPDF(destino);
    } catch (const platform::Exception&) {
        throw EDODaDFeException(QStringLiteral("Erro ao gerar PDF. Não foi possível gravar no stream"));
    }
}

void TDFeReportFortes::EnviarImpressao(const std::vector<const TReport*>& relatorios, const TDODaDFeReport& componente,
                                       const QString& tituloPreview)
{
    if (componente.OnImprimirRelatorios) {
        componente.OnImprimirRelatorios(relatorios);
        return;
    }
    TDFeImpressao impressao;
    impressao.TituloPreview = tituloPreview;
    AplicarImpressora(impressao, componente);
    Imprimir(relatorios, impressao);
}

void TDFeReportFortes::Imprimir(const std::vector<const TReport*>& relatorios, const TDFeImpressao& impressao)
{
    std::vector<std::pair<const TReport*, int>> paginas;
    for (const TReport* r : relatorios)
        if (r)
            for (int i = 0; i < r->PageCount(); ++i) paginas.push_back({r, i});
    if (paginas.empty())
        throw EDODaDFeException(QStringLiteral("Nenhuma página para imprimir"));
    if ((impressao.MostrarPreview || impressao.MostrarDialogo) && !qobject_cast<QApplication*>(QCoreApplication::instance()))
        throw EDODaDFeException(QStringLiteral("A visualização e a escolha da impressora exigem a interface gráfica"));
    QPrinter printer(QPrinter::HighResolution);
    if (!impressao.Impressora.isEmpty())
        printer.setPrinterName(impressao.Impressora);
    printer.setCopyCount(std::max(1, impressao.Copias));
    printer.setDuplex(impressao.Duplex ? QPrinter::DuplexAuto : QPrinter::DuplexNone);
    printer.setDocName(paginas.front().first->Title);
    printer.setFullPage(true);
    printer.setPageLayout(LayoutDaPagina(paginas.front().first->Pages().front()));
    bool falhou = false;
    auto pintar = [&paginas, &falhou](QPrinter* p) {
        QPainter painter;
        if (!painter.begin(p)) {
            falhou = true;
            return;
        }
        const double escala = p->resolution() / 96.0;
        for (size_t i = 0; i < paginas.size(); ++i) {
            if (i > 0) {
                p->setPageLayout(LayoutDaPagina(paginas[i].first->Pages()[size_t(paginas[i].second)]));
                p->newPage();
            }
            painter.save();
            painter.scale(escala, escala);
            paginas[i].first->PaintPage(painter, paginas[i].second);
            painter.restore();
        }
        falhou = !painter.end();
    };
    if (impressao.MostrarPreview) {
        QPrintPreviewDialog dlg(&printer);
        if (!impressao.TituloPreview.isEmpty())
            dlg.setWindowTitle(impressao.TituloPreview);
        QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg, pintar);
        dlg.exec();
        return;
    }
    if (impressao.MostrarDialogo) {
        QPrintDialog dlg(&printer);
        if (dlg.exec() != QDialog::Accepted)
            return;
    }
    pintar(&printer);
    if (falhou)
        throw EDODaDFeException(QStringLiteral("Não foi possível imprimir na impressora ") + printer.printerName());
}

} // namespace doda
