#include "doda/banking/boleto/DODaBoletoFC.h"

#include "doda/banking/boleto/DODaBancoClass.h"
#include "doda/banking/boleto/DODaBoleto.h"
#include "doda/banking/boleto/DODaBoletoFCForm.h"
#include "doda/common/DODaUtil.h"
#include "platform/report/Report.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>

#include <memory>

namespace doda {

using platform::report::TReport;
using platform::report::TReportPage;

namespace {

// Runs the restore step when the scope ends, also on an exception.
template <class F>
struct TAoSair {
    F f;
    ~TAoSair() { f(); }
};
template <class F>
TAoSair(F) -> TAoSair<F>;

QString ComBarra(const QString& pasta)
{
    if (pasta.isEmpty() || pasta.endsWith(u'/')) return pasta;
    return pasta + u'/';
}

QString TrocarExtensao(const QString& nome, const QString& ext)
{
    const QFileInfo fi(nome);
    const QString base = fi.completeSuffix().isEmpty() ? nome : nome.left(nome.size() - fi.suffix().size() - 1);
    return base + ext;
}

QPageLayout LayoutDaPagina(const TReportPage& page)
{
    const double mm = platform::report::PixelsPerMM;
    const double w = page.Width / mm, h = page.Height / mm;
    const QPageSize size(QSizeF(std::min(w, h), std::max(w, h)), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    return QPageLayout(size, w > h ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

void EscreverPDF(const TReport& rel, QIODevice& destino, const QString& nome)
{
    if (rel.PageCount() == 0) throw EDODaBoleto(QStringLiteral("Nenhuma página para gravar em ") + nome);
    QPdfWriter writer(&destino);
    writer.setResolution(96);
    writer.setTitle(rel.Title);
    writer.setCreator(QStringLiteral("Ordavo"));
    writer.setPageLayout(LayoutDaPagina(rel.Pages().front()));
    QPainter painter;
    if (!painter.begin(&writer)) throw EDODaBoleto(QStringLiteral("Não foi possível gravar o PDF ") + nome);
    for (int i = 0; i < rel.PageCount(); ++i) {
        if (i > 0) {
            writer.setPageLayout(LayoutDaPagina(rel.Pages()[size_t(i)]));
            writer.newPage();
        }
        rel.PaintPage(painter, i);
    }
    if (!painter.end()) throw EDODaBoleto(QStringLiteral("Não foi possível gravar o PDF ") + nome);
}

// Writes through a temporary file in the same folder, renamed over the target at the end.
template <class F>
void GravarArquivo(const QString& nome, F escrever)
{
    const QString pasta = QFileInfo(nome).absolutePath();
    if (!QDir().mkpath(pasta)) throw EDODaBoleto(QStringLiteral("Diretório inválido:\r\n") + pasta);
    QSaveFile arquivo(nome);
    if (!arquivo.open(QIODevice::WriteOnly))
        throw EDODaBoleto(QStringLiteral("Não foi possível criar o arquivo ") + nome + QStringLiteral(": ") + arquivo.errorString());
    escrever(static_cast<QIODevice&>(arquivo));
    if (!arquivo.commit())
        throw EDODaBoleto(QStringLiteral("Não foi possível gravar o arquivo ") + nome + QStringLiteral(": ") + arquivo.errorString());
}

QByteArray PaginaPNG(const TReport& rel, int i)
{
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    rel.RenderPage(i, 96).save(&buf, "PNG");
    return png;
}

// One HTML file holding every page as a picture.
void EscreverHTML(const TReport& rel, QIODevice& destino)
{
    QByteArray h = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + rel.Title.toHtmlEscaped().toUtf8() +
                   "</title>\n<style>body{background:#888;margin:0;padding:8px}"
                   "img{display:block;margin:0 auto 8px auto;background:#fff}</style></head><body>\n";
    destino.write(h);
    for (int i = 0; i < rel.PageCount(); ++i) {
        const TReportPage& p = rel.Pages()[size_t(i)];
        destino.write(QStringLiteral("<img width=\"%1\" height=\"%2\" alt=\"%3\" src=\"data:image/png;base64,")
                          .arg(int(p.Width))
                          .arg(int(p.Height))
                          .arg(i + 1)
                          .toUtf8());
        destino.write(PaginaPNG(rel, i).toBase64());
        destino.write("\">\n");
    }
    destino.write("</body></html>\n");
}

} // namespace

// ---------------------------------------------------------------------------------------------

TDODaBoletoFCClass::TDODaBoletoFCClass() = default;

TDODaBoletoFCClass::~TDODaBoletoFCClass()
{
    // the slip component forgets an engine that goes away
    SetDODaBoleto(nullptr);
}

void TDODaBoletoFCClass::SetDODaBoleto(TDODaBoleto* value)
{
    if (value == FDODaBoleto) return;
    TDODaBoleto* antigo = FDODaBoleto;
    FDODaBoleto = nullptr;
    if (antigo && antigo->FDODaBoletoFC == this) antigo->FDODaBoletoFC = nullptr;
    FDODaBoleto = value;
    if (value && value->FDODaBoletoFC != this) value->SetDODaBoletoFC(this);
}

QString TDODaBoletoFCClass::PastaPrograma()
{
    return ComBarra(QCoreApplication::applicationDirPath());
}

QString TDODaBoletoFCClass::DirLogo() const
{
    if (FDirLogo.isEmpty()) return PastaPrograma() + QStringLiteral("Logos");
    return FDirLogo;
}

void TDODaBoletoFCClass::SetDirLogo(const QString& value)
{
    QString v = value.trimmed();
    while (v.size() > 1 && (v.endsWith(u'/') || v.endsWith(u'\\'))) v.chop(1);
    FDirLogo = v;
}

QString TDODaBoletoFCClass::NomeArquivo() const
{
    if (FNomeArquivoResolvido.isEmpty()) {
        const int barra = FNomeArquivo.lastIndexOf(u'/');
        const QString pasta = barra >= 0 ? FNomeArquivo.left(barra + 1) : PastaPrograma();
        QString arquivo = barra >= 0 ? FNomeArquivo.mid(barra + 1) : FNomeArquivo;
        if (arquivo.isEmpty()) arquivo = QStringLiteral("boleto");
        FNomeArquivoResolvido = QString(ComBarra(pasta) + arquivo).trimmed();
    }
    return FNomeArquivoResolvido;
}

void TDODaBoletoFCClass::SetNomeArquivo(const QString& value)
{
    FNomeArquivo = value.trimmed();
    FNomeArquivoResolvido.clear();
}

QString TDODaBoletoFCClass::NomeArquivoLogo() const
{
    const int numero = FDODaBoleto ? FDODaBoleto->Banco().Numero() : 0;
    const QString base = DirLogo() + u'/' + IntToStrZero(numero, 3);
    if (QFileInfo::exists(base + QStringLiteral(".png"))) return base + QStringLiteral(".png");
    return base + QStringLiteral(".bmp");
}

void TDODaBoletoFCClass::CarregarLogo(QImage& picture, int numeroBanco) const
{
    if (OnObterLogo) {
        OnObterLogo(picture, numeroBanco);
        return;
    }
    const QString arquivo = NomeArquivoLogo();
    if (!QFileInfo(arquivo).isFile()) return;
    QImage img;
    if (img.load(arquivo)) picture = img;
}

QString TDODaBoletoFCClass::NomeArquivoPDFIndividual(const QString& nomeBase, int indice) const
{
    const QString digitos = FDODaBoleto ? OnlyNumber(FDODaBoleto->ListadeBoletos(indice).NumeroDocumento) : QString();
    if (nomeBase.isEmpty()) return PastaPrograma() + digitos + QStringLiteral(".pdf");
    return TrocarExtensao(nomeBase, QString()) + u'_' + digitos + QStringLiteral(".pdf");
}

QString TDODaBoletoFCClass::TextoAceite(const TDODaTitulo& titulo) const
{
    return titulo.DODaBoleto()->Banco().BancoClass().CodigoAceiteSN(titulo);
}

void TDODaBoletoFCClass::Imprimir()
{
    if (!FDODaBoleto) throw EDODaBoleto(QStringLiteral("Componente não está associado a DODaBoleto"));
    if (FDODaBoleto->ListadeBoletosCount() == 0) throw EDODaBoleto(QStringLiteral("Lista de Boletos está vazia"));
}

void TDODaBoletoFCClass::ImprimirEmStream(QIODevice* stream)
{
    if (!FDODaBoleto) throw EDODaBoleto(QStringLiteral("Componente não está associado a DODaBoleto"));
    if (!stream) throw EDODaBoleto(QStringLiteral("Stream não pode ser nulo"));
    if (FDODaBoleto->ListadeBoletosCount() == 0) throw EDODaBoleto(QStringLiteral("Lista de Boletos está vazia"));
}

QString TDODaBoletoFCClass::GerarArquivoPDF()
{
    if (NomeArquivo().isEmpty()) throw EDODaBoleto(QStringLiteral("NomeArquivo não especificado"));
    if (!FDODaBoleto) throw EDODaBoleto(QStringLiteral("Componente não está associado a DODaBoleto"));
    const auto filtro = Filtro;
    const bool preview = MostrarPreview, setup = MostrarSetup;
    const QString impressora = PrinterName;
    const QString nomeAnterior = NomeArquivo();
    Filtro = TDODaBoletoFCFiltro::fiPDF;
    MostrarPreview = false;
    MostrarSetup = false;
    PrinterName.clear();
    const bool individual = IndiceTituloIndividual >= 0 && CalcularNomeArquivoPDFIndividual;
    TAoSair restaurar{[&] {
        Filtro = filtro;
        MostrarPreview = preview;
        MostrarSetup = setup;
        PrinterName = impressora;
        if (individual) SetNomeArquivo(nomeAnterior);
    }};
    if (FDODaBoleto->ListadeBoletosCount() == 0) throw EDODaBoleto(QStringLiteral("Lista de Boletos está vazia"));
    if (individual)
        SetNomeArquivo(NomeArquivoPDFIndividual(nomeAnterior, IndiceTituloIndividual));
    else
        SetNomeArquivo(TrocarExtensao(NomeArquivo(), QStringLiteral(".pdf")));
    const QString escrito = NomeArquivo();
    Imprimir();
    return escrito;
}

QString TDODaBoletoFCClass::GerarArquivoPDFIndividual(int indice)
{
    const int anterior = IndiceTituloIndividual;
    TAoSair restaurar{[&] { IndiceTituloIndividual = anterior; }};
    IndiceTituloIndividual = indice;
    return GerarArquivoPDF();
}

void TDODaBoletoFCClass::GerarPDFEmStream(QIODevice* stream)
{
    if (!FDODaBoleto) throw EDODaBoleto(QStringLiteral("Componente não está associado a DODaBoleto"));
    const auto filtro = Filtro;
    const bool preview = MostrarPreview, setup = MostrarSetup;
    TAoSair restaurar{[&] {
        Filtro = filtro;
        MostrarPreview = preview;
        MostrarSetup = setup;
    }};
    Filtro = TDODaBoletoFCFiltro::fiPDF;
    MostrarPreview = false;
    MostrarSetup = false;
    ImprimirEmStream(stream);
}

void TDODaBoletoFCClass::GerarPDFIndividualEmStream(int indice, QIODevice* stream)
{
    const int anterior = IndiceTituloIndividual;
    TAoSair restaurar{[&] { IndiceTituloIndividual = anterior; }};
    IndiceTituloIndividual = indice;
    GerarPDFEmStream(stream);
}

namespace {

template <class C>
void ExportarComo(C& motor, const QString& ext, TDODaBoletoFCFiltro filtro)
{
    if (motor.NomeArquivo().isEmpty()) throw EDODaBoleto(QStringLiteral("NomeArquivo não especificado"));
    motor.SetNomeArquivo(TrocarExtensao(motor.NomeArquivo(), ext));
    const auto anterior = motor.Filtro;
    const bool preview = motor.MostrarPreview, setup = motor.MostrarSetup;
    const QString impressora = motor.PrinterName;
    TAoSair restaurar{[&] {
        motor.Filtro = anterior;
        motor.MostrarPreview = preview;
        motor.MostrarSetup = setup;
        motor.PrinterName = impressora;
    }};
    motor.Filtro = filtro;
    motor.MostrarPreview = false;
    motor.MostrarSetup = false;
    motor.PrinterName.clear();
    motor.Imprimir();
}

} // namespace

void TDODaBoletoFCClass::GerarArquivoHTML() { ExportarComo(*this, QStringLiteral(".html"), TDODaBoletoFCFiltro::fiHTML); }

void TDODaBoletoFCClass::GerarArquivoJPG() { ExportarComo(*this, QStringLiteral(".jpg"), TDODaBoletoFCFiltro::fiJPG); }

// ---------------------------------------------------------------------------------------------

std::unique_ptr<TReport> TDODaBoletoFCRelatorio::PrepararRelatorio()
{
    TDODaBoleto& boleto = *DODaBoleto();
    const int n = boleto.ListadeBoletosCount();
    if (IndiceTituloIndividual >= n)
        throw EDODaBoleto(QStringLiteral("Índice do boleto fora da lista: %1").arg(IndiceTituloIndividual));
    // A slip whose barcode the bank cannot read is never printed: every slip of the run is
    // checked before a page is laid out.
    const int primeiro = IndiceTituloIndividual >= 0 ? IndiceTituloIndividual : 0;
    const int ultimo = IndiceTituloIndividual >= 0 ? IndiceTituloIndividual : n - 1;
    for (int i = primeiro; i <= ultimo; ++i) {
        TDODaTitulo& t = boleto.ListadeBoletos(i);
        QString barras;
        try {
            barras = boleto.Banco().CodigoBarras44(t);
        } catch (const EDODaBoleto& e) {
            throw EDODaBoleto(QStringLiteral("Boleto %1 não pode ser impresso: %2").arg(t.NumeroDocumento, e.message()));
        }
        bool digitos = barras.size() == 44;
        for (const QChar c : barras) digitos = digitos && c.isDigit();
        if (!digitos)
            throw EDODaBoleto(QStringLiteral("Boleto %1 não pode ser impresso: o código de barras \"%2\" não tem 44 dígitos")
                                  .arg(t.NumeroDocumento, barras));
    }
    TDODaBoletoFCForm form(*this);
    std::unique_ptr<TReport> rel = form.CriarRelatorio();
    rel->Prepare();
    return rel;
}

void TDODaBoletoFCRelatorio::Imprimir()
{
    TDODaBoletoFCClass::Imprimir();
    if (Filtro == TDODaBoletoFCFiltro::fiPDF && !PdfSenha.isEmpty())
        throw EDODaBoleto(QStringLiteral("PDF protegido por senha não é suportado: limpe PdfSenha para gerar o arquivo"));
    std::unique_ptr<TReport> rel = PrepararRelatorio();
    if (Filtro == TDODaBoletoFCFiltro::fiNenhum) {
        if (OnImprimirRelatorio)
            OnImprimirRelatorio(*rel);
        else
            EnviarImpressora(*rel);
        return;
    }
    Gravar(*rel);
}

void TDODaBoletoFCRelatorio::ImprimirEmStream(QIODevice* stream)
{
    TDODaBoletoFCClass::ImprimirEmStream(stream);
    if (!PdfSenha.isEmpty() && Filtro != TDODaBoletoFCFiltro::fiHTML)
        throw EDODaBoleto(QStringLiteral("PDF protegido por senha não é suportado: limpe PdfSenha para gerar o arquivo"));
    std::unique_ptr<TReport> rel = PrepararRelatorio();
    if (Filtro == TDODaBoletoFCFiltro::fiHTML)
        EscreverHTML(*rel, *stream);
    else
        EscreverPDF(*rel, *stream, QStringLiteral("Stream"));
}

void TDODaBoletoFCRelatorio::Gravar(TReport& rel)
{
    const QString nome = NomeArquivo();
    switch (Filtro) {
    case TDODaBoletoFCFiltro::fiPDF:
        GravarArquivo(nome, [&](QIODevice& d) { EscreverPDF(rel, d, nome); });
        break;
    case TDODaBoletoFCFiltro::fiHTML:
        GravarArquivo(nome, [&](QIODevice& d) { EscreverHTML(rel, d); });
        break;
    case TDODaBoletoFCFiltro::fiJPG: {
        // one picture per page: the first under the name itself, the next ones as name_2.jpg...
        std::vector<QImage> paginas;
        for (int i = 0; i < rel.PageCount(); ++i) paginas.push_back(rel.RenderPage(i, 96));
        const QString base = TrocarExtensao(nome, QString());
        for (size_t i = 0; i < paginas.size(); ++i) {
            const QString arq = i == 0 ? nome : base + u'_' + QString::number(i + 1) + QStringLiteral(".jpg");
            GravarArquivo(arq, [&](QIODevice& d) {
                if (!paginas[i].save(&d, "JPG", 90)) throw EDODaBoleto(QStringLiteral("Não foi possível gravar ") + arq);
            });
        }
        break;
    }
    case TDODaBoletoFCFiltro::fiNenhum: break;
    }
}

void TDODaBoletoFCRelatorio::EnviarImpressora(TReport& rel)
{
    if ((MostrarPreview || MostrarSetup) && !qobject_cast<QApplication*>(QCoreApplication::instance()))
        throw EDODaBoleto(QStringLiteral("A visualização e a escolha da impressora exigem a interface gráfica"));
    QPrinter printer(QPrinter::HighResolution);
    if (!PrinterName.isEmpty()) printer.setPrinterName(PrinterName);
    printer.setCopyCount(std::max(1, NumCopias()));
    printer.setDocName(rel.Title);
    printer.setFullPage(true);
    if (rel.PageCount() > 0) printer.setPageLayout(LayoutDaPagina(rel.Pages().front()));
    auto pintar = [&rel](QPrinter* p) {
        QPainter painter;
        if (!painter.begin(p)) return;
        const double escala = p->resolution() / 96.0;
        for (int i = 0; i < rel.PageCount(); ++i) {
            if (i > 0) p->newPage();
            painter.save();
            painter.scale(escala, escala);
            rel.PaintPage(painter, i);
            painter.restore();
        }
        painter.end();
    };
    if (MostrarPreview) {
        QPrintPreviewDialog dlg(&printer);
        if (!TituloPreview.isEmpty()) dlg.setWindowTitle(TituloPreview);
        QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg, pintar);
        dlg.exec();
        return;
    }
    if (MostrarSetup) {
        QPrintDialog dlg(&printer);
        if (dlg.exec() != QDialog::Accepted) return;
    }
    pintar(&printer);
}

} // namespace doda
