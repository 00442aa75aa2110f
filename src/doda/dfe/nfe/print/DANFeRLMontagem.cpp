#include "doda/dfe/nfe/print/DANFeRLMontagem.h"

#include "doda/common/DODaUtil.h"
#include "doda/dfe/base/DODaDFeConversao.h"
#include "doda/dfe/base/DODaDFeFormatacao.h"
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/base/DODaNFeConversao.h"
#include "doda/dfe/nfe/DODaNFe.h"
#include "doda/dfe/nfe/print/DANFeRL.h"
#include "doda/dfe/nfe/print/DODaDFeReportFortes.h"
#include "doda/dfe/nfe/print/DODaNFeDANFeRL.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <functional>

namespace doda::danfe_rl {

using namespace platform::report;
using platform::Currency;

namespace {

constexpr double PontosPorPixel = 0.75;
const QColor CinzaTitulo(0xDD, 0xDD, 0xDD);
// Status texts lie over the key barcode: a light grey keeps the bars readable by a scanner.
const QColor CinzaMarca(0xB4, 0xB4, 0xB4);

TReportFont Fonte(const QString& familia, double pontos, bool negrito = false)
{
    TReportFont f;
    f.Name = familia;
    f.Size = pontos;
    f.Bold = negrito;
    return f;
}

int Alto(const TReportFont& f) { return int(std::ceil(LineHeight(f))); }

QString Data(const QDateTime& d) { return d.isValid() && d.date().year() > 1899 ? FormatDateBr(d) : QString(); }
QString Data(const QDate& d) { return d.isValid() && d.year() > 1899 ? FormatDateBr(d) : QString(); }

QString Cep(int cep) { return cep > 0 ? FormatarCEP(IntToStrZero(cep, 8)) : QString(); }

QString Positivo(Currency v, const QString& mascara = QString())
{
    return v > Currency() ? FormatFloatBr(v, mascara) : QString();
}

bool SoDigitos(const QString& s, int tamanho) { return s.size() == tamanho && ApenasDigitos(s); }

} // namespace

TTextoDividido DividirTexto(const QString& texto, const TReportFont& fonte, int largura, int altura)
{
    QString t = texto;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(u'\r', u'\n');
    const QStringList linhas = WrapText(fonte, t, largura);
    const int cabem = std::max(0, int(std::floor(altura / LineHeight(fonte) + 0.01)));
    if (linhas.size() <= cabem) return {t, QString()};
    // Walks the text line by line as the memo broke it; each break ate one blank or line break.
    qsizetype pos = 0;
    for (int i = 0; i < cabem; ++i) {
        const QString& l = linhas[i];
        if (!l.isEmpty()) {
            const qsizetype achado = t.indexOf(l, pos);
            if (achado >= 0) pos = achado + l.size();
        }
        if (pos < t.size() && (t[pos] == u' ' || t[pos] == u'\n')) ++pos;
    }
    return {linhas.mid(0, cabem).join(u'\n'), t.mid(pos)};
}

// ---------------------------------------------------------------------------------------------

struct TMontagem::TDados {
    TfrlDANFeRL& F;
    bool P; // landscape
    bool Montado = false;

    TReport& R() { return *F.RLNFe; }
    const TNFe& N() { return *F.DocumentoNFe; }
    TDODaNFeDANFeRL& C() { return *F.DANFE; }

    // Geometry: boxes are drawn on a design width of 740 (portrait) and mapped to the band.
    int X0 = 0;      // left of the boxes on page 1 (after the landscape canhoto strip)
    int Larg = 740;  // width of the boxes
    int Tit = 0;     // room of the turned section titles (landscape)
    int H = 30;      // row height
    double Esc = 1;  // design unit to band unit, inside the boxes
    int Px(int x) const { return X0 + Tit + int(std::lround(x * Esc)); }

    TReportFont FRotulo, FTitulo, FValor, FValorNegrito, FItem, FInf, FNome, FEndereco, FFisco;

    // Controls whose horizontal place changes after page 1 (landscape: the canhoto strip goes and
    // what lay left of the split moves left, what spanned it widens).
    struct TMapa {
        TReportControl* Controle;
        int Esquerda, Direita, Corte;
    };
    std::vector<TMapa> Mapas;
    void Mapear(TReportControl* c, int corte) { Mapas.push_back({c, c->Left, c->Right(), corte}); }
    void AplicarMapas(bool depoisDaPrimeira)
    {
        for (const TMapa& m : Mapas) {
            int e = m.Esquerda, d = m.Direita;
            if (depoisDaPrimeira) {
                if (e <= m.Corte) e -= X0;
                if (d <= m.Corte) d -= X0;
            }
            m.Controle->Left = e;
            m.Controle->Width = std::max(1, d - e);
        }
    }

    // Bands.
    TReportBand *Canhoto = nullptr, *CanhotoBarra = nullptr, *Divisao = nullptr, *Emitente = nullptr;
    TReportBand *Destinatario = nullptr, *CanceladaDenegada = nullptr, *AvisoContingencia = nullptr, *CabecalhoItens = nullptr;
    TReportBand *Itens = nullptr, *InfAd = nullptr, *Continuacao = nullptr, *ISSQN = nullptr, *DadosAdicionais = nullptr;
    TReportBand* FaixaCanhoto = nullptr; // landscape: the turned canhoto, on the page itself
    TReportSubDetail* SubItens = nullptr;
    std::unique_ptr<TReportCountDataSource> FonteItens;

    // Controls the hooks change.
    TReportLabel *Xmotivo = nullptr, *TituloItens = nullptr, *Homologacao = nullptr, *StatusFaixa = nullptr;
    TReportLabel* MemoContinuacao = nullptr;
    TReportDraw* QuadroContinuacao = nullptr;
    TReportLabel* MemoInfAd = nullptr;
    TReportImage* MarcaDagua = nullptr;
    struct TColunaItem {
        int Esquerda, Direita;
        TReportLabel* Celula;
        bool Direita_ = false;
    };
    std::vector<TColunaItem> Colunas;
    std::vector<TReportDraw*> LinhasItem;
    TReportDraw* FundoItem = nullptr;
    TReportDraw* BaseItem = nullptr;
    int AlturaMinimaItem = 12;
    int Item = 0;
    bool TemContinuacao = false;

    TDados(TfrlDANFeRL& f, bool paisagem) : F(f), P(paisagem) {}

    // ---- drawing helpers --------------------------------------------------------------------

    TReportDraw* Retangulo(TReportBand* b, int x, int y, int w, int h, QColor fundo = QColor())
    {
        auto* r = b->Add<TReportDraw>();
        r->Kind = TReportDrawKind::dkRectangle;
        r->Left = x;
        r->Top = y;
        r->Width = w;
        r->Height = h;
        r->BrushColor = fundo;
        return r;
    }
    TReportDraw* LinhaH(TReportBand* b, int x, int y, int w, Qt::PenStyle estilo = Qt::SolidLine)
    {
        auto* l = b->Add<TReportDraw>();
        l->Kind = TReportDrawKind::dkLine;
        l->Left = x;
        l->Top = y - 1;
        l->Width = w;
        l->Height = 2;
        l->PenStyle = estilo;
        return l;
    }
    TReportDraw* LinhaV(TReportBand* b, int x, int y, int h)
    {
        auto* l = b->Add<TReportDraw>();
        l->Kind = TReportDrawKind::dkVertLine;
        l->Left = x - 1;
        l->Top = y;
        l->Width = 2;
        l->Height = h;
        return l;
    }
    TReportLabel* Texto(TReportBand* b, const QString& t, int x, int y, int w, const TReportFont& f,
                        TReportAlignment al = TReportAlignment::taLeftJustify)
    {
        auto* l = b->AddLabel(t, x, y, w, Alto(f));
        l->Font = f;
        l->Alignment = al;
        return l;
    }
    TReportLabel* Memo(TReportBand* b, const QString& t, int x, int y, int w, const TReportFont& f,
                       TReportAlignment al = TReportAlignment::taLeftJustify)
    {
        auto* l = Texto(b, t, x, y, w, f, al);
        l->WordWrap = true;
        l->AutoHeight = true;
        l->Height = std::max<int>(Alto(f), int(std::ceil(LineHeight(f) * WrapText(f, t, w).size())));
        return l;
    }

    // A boxed cell from design x0 to x1 at band top `y`, `h` high: caption at the top, value
    // resting on the bottom line.
    TReportLabel* Celula(TReportBand* b, const QString& rotulo, int x0, int x1, int y, int h, const QString& valor,
                         TReportAlignment al = TReportAlignment::taLeftJustify, QColor fundo = QColor())
    {
        const int e = Px(x0), d = Px(x1);
        Retangulo(b, e, y, d - e, h, fundo);
        Texto(b, rotulo, e + 2, y + 1, d - e - 3, FRotulo);
        const int alto = Alto(FValor);
        auto* v = Texto(b, valor, e + 3, y + h - alto - 1, d - e - 6, FValor, al);
        v->Height = alto;
        return v;
    }

    // The section title of a box: on top (portrait) or turned at its left (landscape). Returns the
    // top of the box.
    int Secao(TReportBand* b, const QString& titulo, const QString& tituloVirado, int alturaQuadro)
    {
        if (!P) {
            Texto(b, titulo, 0, 0, 740, FTitulo);
            return Alto(FTitulo) + 1;
        }
        auto* l = b->AddLabel(tituloVirado, X0, 0, Tit - 3, alturaQuadro);
        l->Font = FRotulo;
        l->Font.Bold = true;
        l->Angle = 90;
        l->Alignment = TReportAlignment::taCenter;
        Retangulo(b, X0, 0, Tit - 2, alturaQuadro);
        return 0;
    }

    TReportBand* Banda(TReportBandKind tipo, int altura)
    {
        TReportBand* b = R().AddBand(tipo, altura);
        return b;
    }

    // ---- build --------------------------------------------------------------------------------

    void Fontes()
    {
        const TFonte& f = C().Fonte();
        const QString familia = TFonte::Familia(f.Nome);
        const QString arial = TFonte::Familia(TNomeFonte::nfArial);
        const bool courier = f.Nome == TNomeFonte::nfCourierNew;
        FRotulo = Fonte(courier ? familia : arial, 7 * PontosPorPixel);
        FTitulo = Fonte(courier ? familia : arial, 8 * PontosPorPixel, true);
        const int demais = std::max(4, f.TamanhoFonteDemaisCampos - (courier ? 1 : 0));
        FValor = Fonte(familia, demais, f.Negrito);
        FValorNegrito = Fonte(familia, demais, true);
        FItem = Fonte(arial, 8 * PontosPorPixel);
        FInf = Fonte(courier ? familia : TFonte::Familia(TNomeFonte::nfTimesNewRoman),
                     std::max(4, f.TamanhoFonteInformacoesComplementares));
        FFisco = FInf;
        FNome = Fonte(familia, std::max(4, f.TamanhoFonteRazaoSocial), true);
        FEndereco = Fonte(familia, f.TamanhoFonteEndereco > 0 ? f.TamanhoFonteEndereco : 7);
    }

    void Montar()
    {
        TReport& r = R();
        r.PageSetup.PaperSize = TReportPaperSize::psA4;
        r.PageSetup.Orientation = P ? TReportOrientation::poLandscape : TReportOrientation::poPortrait;
        TDFeReportFortes::AplicarMargens(r, C());
        r.Title = ChaveSemPrefixo(N().infNFe->Id);
        H = std::max(20, C().AltLinhaComun);
        if (P) {
            X0 = 73;
            Tit = 32;
            Larg = std::max(740, r.ClientWidth() - X0);
            Esc = double(Larg - Tit) / 740.0;
        } else {
            Larg = 740;
            Esc = 1;
        }
        Fontes();
        if (P) MontarFaixaCanhoto();
        else MontarCanhotos(TReportBandKind::btHeader, C().PosCanhoto != TPosRecibo::prRodape);
        MontarEmitente();
        MontarDestinatario();
        MontarLocal(*N().retirada, QStringLiteral("INFORMAÇÕES DO LOCAL DE RETIRADA"), QStringLiteral("INFORMAÇÕES\nDE RETIRADA"));
        MontarLocal(*N().entrega, QStringLiteral("INFORMAÇÕES DO LOCAL DE ENTREGA"), QStringLiteral("INFORMAÇÕES\nDE ENTREGA"));
        MontarFatura();
        MontarDuplicatas();
        MontarPagamentos();
        MontarImposto();
        MontarTransporte();
        MontarStatus();
        MontarItens();
        MontarContinuacao();
        MontarISSQN();
        MontarDadosAdicionais();
        if (!P) MontarCanhotos(TReportBandKind::btFooter, C().PosCanhoto == TPosRecibo::prRodape);
        MontarMarcaDagua();
    }

    // ---- canhoto --------------------------------------------------------------------------------

    QString Frase() const
    {
        return QStringLiteral("RECEBEMOS DE %1 OS PRODUTOS / SERVIÇOS CONSTANTES DA NOTA FISCAL INDICADO AO LADO")
            .arg(F.DocumentoNFe->emit->xNome);
    }
    QString Resumo()
    {
        if (!C().ExibeResumoCanhoto) return QString();
        if (!C().TextoResumoCanhoto.isEmpty()) return C().TextoResumoCanhoto;
        return QStringLiteral("EMISSÃO: ") + Data(N().ide->dEmi) + QStringLiteral("  -  ") + QStringLiteral("DEST. / REM.: ") +
               N().dest->xNome + QStringLiteral("  -  ") + QStringLiteral("VALOR TOTAL: R$ ") + FormatFloatBr(N().total->ICMSTot->vNF);
    }
    QString Numero() const
    {
        const int n = F.DocumentoNFe->ide->nNF;
        return QStringLiteral("Nº ") + (F.DANFE->FormatarNumeroDocumento ? FormatarNumeroEmTrios(QString::number(n)) : QString::number(n));
    }
    QString Serie() const
    {
        const int s = F.DocumentoNFe->ide->serie;
        return QStringLiteral("SÉRIE ") + (P ? QString::number(s) : IntToStrZero(s, 3));
    }

    // The canhoto and its cutting line as page headers (top) or footers (bottom); printed on page 1.
    void MontarCanhotos(TReportBandKind tipo, bool usado)
    {
        const bool continuo = C().FormularioContinuo;
        const bool barra = C().PosCanhotoLayout == TPosReciboLayout::prlBarra;
        auto soPrimeira = [this](TReportBand&, bool& imprimir) { imprimir = R().PageNumber() == 1; };
        TReportBand* divisao = nullptr;
        if (tipo == TReportBandKind::btFooter) {
            divisao = Banda(tipo, 16);
            LinhaH(divisao, 0, 8, 740, Qt::DotLine)->Visible = !continuo;
            divisao->Visible = usado;
            divisao->BeforePrint = soPrimeira;
        }
        TReportBand* b = Banda(tipo, 57);
        b->Visible = usado;
        b->BeforePrint = soPrimeira;
        const QString resumo = Resumo();
        const TReportFont fFrase = Fonte(FRotulo.Name, 6);
        if (!barra) {
            Canhoto = b;
            if (!continuo) Retangulo(b, 0, 0, 600, 57);
            auto* frase = Memo(b, continuo ? QString() : Frase(), 3, 2, 594, fFrase);
            int y = frase->Bottom();
            if (!resumo.isEmpty()) y = Memo(b, resumo, 3, y + 1, 594, fFrase)->Bottom();
            const int linha = std::max(27, y + 2);
            if (!continuo) {
                LinhaH(b, 0, linha, 600);
                LinhaV(b, 150, linha, 57 - linha);
                Texto(b, QStringLiteral("DATA DE RECEBIMENTO"), 3, linha + 1, 145, FRotulo);
                Texto(b, QStringLiteral("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"), 153, linha + 1, 440, FRotulo);
                Retangulo(b, 602, 0, 138, 57);
                Texto(b, QStringLiteral("NF-e"), 602, 4, 138, Fonte(FRotulo.Name, 10, true), TReportAlignment::taCenter);
            }
            Texto(b, Numero(), 602, 22, 138, FValorNegrito, TReportAlignment::taCenter);
            Texto(b, Serie(), 602, 38, 138, FValorNegrito, TReportAlignment::taCenter);
        } else {
            CanhotoBarra = b;
            b->Height = resumo.isEmpty() ? 65 : 85;
            auto* frase = Memo(b, continuo ? QString() : Frase(), 3, 1, 440, fFrase);
            int y = frase->Bottom();
            if (!resumo.isEmpty()) y = Memo(b, resumo, 3, 16, 440, fFrase)->Bottom();
            Texto(b, QStringLiteral("NF-e"), 450, 1, 40, Fonte(FRotulo.Name, 9, true));
            Texto(b, Numero(), 490, 1, 110, FValorNegrito);
            Texto(b, Serie(), 600, 1, 140, FValorNegrito);
            const int linha = std::max(resumo.isEmpty() ? 20 : 40, y + 2);
            LinhaH(b, 0, linha, 740);
            Texto(b, QStringLiteral("DATA DE RECEBIMENTO"), 3, linha + 2, 120, FRotulo);
            Texto(b, QStringLiteral("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"), 125, linha + 2, 235, FRotulo);
            const QString chave = ChaveSemPrefixo(N().infNFe->Id);
            if (SoDigitos(chave, 44)) {
                auto* bc = b->Add<TReportBarcode>();
                bc->Kind = TReportBarcodeKind::bcCode128C;
                bc->Text = chave;
                bc->Left = 366;
                bc->Top = linha + 2;
                bc->Width = 367;
                bc->Height = std::max(20, b->Height - linha - 4);
            }
        }
        if (tipo == TReportBandKind::btFooter && usado) CanhotosRodape = {divisao, b};
        if (tipo == TReportBandKind::btHeader) {
            divisao = Banda(tipo, 16);
            LinhaH(divisao, 0, 8, 740, Qt::DotLine)->Visible = !continuo;
            divisao->Visible = usado;
            divisao->BeforePrint = soPrimeira;
        }
        Divisao = divisao;
    }

    // Landscape: the canhoto turned along the left edge of page 1, then a dotted cutting strip.
    void MontarFaixaCanhoto()
    {
        FaixaCanhoto = R().PageBand();
        TReportBand* b = FaixaCanhoto;
        const int alto = R().ClientHeight();
        const bool direita = C().PosCanhoto == TPosRecibo::prRodape;
        const int xCanhoto = direita ? R().ClientWidth() - 57 : 0;
        const int xDivisao = direita ? xCanhoto - 16 : 57;
        if (direita) X0 = 0;
        const bool continuo = C().FormularioContinuo;
        if (!continuo) Retangulo(b, xCanhoto, 0, 57, alto);
        auto virado = [&](const QString& t, int x, int y, int w, int h, const TReportFont& f) {
            auto* l = b->AddLabel(t, xCanhoto + x, y, w, h);
            l->Font = f;
            l->Angle = 90;
            l->Alignment = TReportAlignment::taCenter;
            return l;
        };
        // Top (in reading order the start) of the strip is its bottom on the page: turned text reads upwards.
        virado(QStringLiteral("NF-e\n") + Numero() + u'\n' + Serie(), 2, alto - 140, 53, 138, FValorNegrito);
        QString texto = Frase();
        const QString resumo = Resumo();
        if (!resumo.isEmpty()) texto = resumo + u'\n' + texto;
        if (!continuo) {
            virado(texto, 2, alto - 140 - 470, 26, 468, Fonte(FRotulo.Name, 5));
            virado(QStringLiteral("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"), 30, 160, 25, alto - 140 - 160 - 2, FRotulo);
            virado(QStringLiteral("DATA DE RECEBIMENTO"), 30, 0, 25, 158, FRotulo);
            LinhaV(b, xCanhoto + 29, 0, alto - 140);
            LinhaH(b, xCanhoto, alto - 140, 57);
            auto* corte = b->Add<TReportDraw>();
            corte->Kind = TReportDrawKind::dkVertLine;
            corte->PenStyle = Qt::DotLine;
            corte->Left = xDivisao;
            corte->Width = 16;
            corte->Height = alto;
        }
        b->BeforePrint = [this](TReportBand&, bool& imprimir) { imprimir = R().PageNumber() == 1; };
    }

    // ---- header -------------------------------------------------------------------------------

    void MontarEmitente()
    {
        TReportBand* b = Banda(TReportBandKind::btHeader, 0);
        Emitente = b;
        const TNFe& n = N();
        const TDODaNFeDANFeRL& c = C();
        const bool continuo = c.FormularioContinuo;
        const QString chave = ChaveSemPrefixo(n.infNFe->Id);
        // Issuer.
        const int eW = P ? 330 : 262, dL = eW - 1, dW = 96, kL = dL + dW;
        const int corte = X0 + kL; // landscape: what lies left of the key box moves after page 1
        const int kW = (P ? X0 + Larg : 740) - (X0 + kL);
        auto X = [this](int x) { return X0 + x; };
        std::vector<TReportControl*> esquerda;
        if (!continuo) {
            esquerda.push_back(Retangulo(b, X(0), 0, eW, 117));
            esquerda.push_back(Texto(b, QStringLiteral("IDENTIFICAÇAO DO EMITENTE"), X(0), 2, eW, FRotulo, TReportAlignment::taCenter));
        }
        auto* logo = b->Add<TReportImage>();
        logo->Name = QStringLiteral("rliLogo");
        logo->Scaled = true;
        logo->Center = true;
        const bool temLogo = !continuo && TDFeReportFortes::LerLogo(*logo, c.Logo);
        logo->Visible = temLogo;
        const bool tamanhoExplicito = c.TamanhoLogoHeight != 0 || c.TamanhoLogoWidth != 0;
        int nomeL = X(4), nomeW = eW - 8, nomeT = 14;
        if (temLogo) {
            if (tamanhoExplicito) {
                logo->Stretch = true;
                logo->Scaled = false;
                logo->Center = false;
                logo->Width = std::min(eW - 8, c.TamanhoLogoWidth);
                logo->Height = std::min(100, c.TamanhoLogoHeight);
                if (c.LogoemCima) {
                    logo->Left = X((eW - logo->Width) / 2);
                    logo->Top = 12 + c.RecuoLogo;
                    nomeT = logo->Bottom() + 3;
                } else {
                    nomeT = 12 + c.RecuoEmpresa;
                    logo->Left = X(4);
                    logo->Top = nomeT + Alto(FNome) + 5 + c.RecuoLogo;
                }
            } else if (c.ExpandeLogoMarca) {
                logo->Left = X(2);
                logo->Top = 14;
                logo->Width = P ? std::min(450, eW - 4) : 257;
                logo->Height = 96;
                TDFeReportFortes::AplicarLogoConfig(*logo, c.ExpandeLogoMarcaConfig());
            } else if (c.LogoemCima && !P) {
                logo->Left = X(4);
                logo->Top = 16;
                logo->Width = 252;
                logo->Height = 41;
                nomeL = X(8);
                nomeT = 58;
                nomeW = 255;
            } else {
                logo->Left = X(4);
                logo->Top = 14;
                logo->Width = 90;
                logo->Height = 90;
                nomeL = X(96);
                nomeW = eW - 100;
            }
            esquerda.push_back(logo);
        }
        const bool expandido = temLogo && !tamanhoExplicito && c.ExpandeLogoMarca;
        if (!expandido && !continuo) {
            const TEmit& e = *n.emit;
            const TenderEmit& en = *e.enderEmit;
            auto* nome = Memo(b, tamanhoExplicito ? e.xNome : c.ManterNomeImpresso(e.xNome, e.xFant), nomeL, nomeT, nomeW, FNome,
                              TReportAlignment::taCenter);
            QStringList linhas;
            QString l1 = en.xLgr.trimmed();
            if (en.nro != QStringLiteral("0")) l1 += QStringLiteral(", ") + en.nro;
            if (!en.xCpl.trimmed().isEmpty()) l1 += u' ' + en.xCpl.trimmed();
            l1 += QStringLiteral(" - ") + en.xBairro.trimmed() + (P ? QStringLiteral(" CEP:") : QStringLiteral(" - CEP:")) +
                  Cep(en.CEP) + QStringLiteral(" - ") + en.xMun + QStringLiteral(" - ") + en.UF;
            linhas << l1;
            if (!en.fone.isEmpty()) linhas << QStringLiteral("TEL: ") + FormatarFone(en.fone);
            if (!c.Site.isEmpty()) linhas << c.Site;
            if (!c.Email.isEmpty()) linhas << c.Email;
            int topoEnd = nome->Bottom() + (tamanhoExplicito ? 5 : 0) + c.RecuoEndereco;
            int endL = nomeL, endW = nomeW;
            if (tamanhoExplicito && !c.LogoemCima && temLogo) {
                endL = logo->Right() + 5;
                endW = X(eW - 4) - endL;
            }
            auto* endereco = Memo(b, linhas.join(u'\n'), endL, topoEnd, endW, FEndereco, TReportAlignment::taCenter);
            esquerda.push_back(nome);
            esquerda.push_back(endereco);
        }

        // DANFE box.
        if (!continuo) {
            esquerda.push_back(Retangulo(b, X(dL), 0, dW, 117));
            const TReportFont f6 = Fonte(FRotulo.Name, 6);
            esquerda.push_back(Texto(b, QStringLiteral("DANFE"), X(dL), 3, dW, Fonte(FRotulo.Name, 12, true), TReportAlignment::taCenter));
            esquerda.push_back(Texto(b, QStringLiteral("DOCUMENTO AUXILIAR"), X(dL), 22, dW, f6, TReportAlignment::taCenter));
            esquerda.push_back(Texto(b, QStringLiteral("DA NOTA FISCAL"), X(dL), 30, dW, f6, TReportAlignment::taCenter));
            esquerda.push_back(Texto(b, QStringLiteral("ELETRÔNICA"), X(dL), 38, dW, f6, TReportAlignment::taCenter));
            esquerda.push_back(Texto(b, QStringLiteral("0 - ENTRADA"), X(dL + 5), 51, 60, f6));
            esquerda.push_back(Texto(b, QStringLiteral("1 - SAÍDA"), X(dL + 5), 60, 60, f6));
            esquerda.push_back(Retangulo(b, X(dL + 72), 51, 16, 16));
        }
        esquerda.push_back(Texto(b, TipoNFeToStr(n.ide->tpNF), X(dL + 72), 53, 16, FValorNegrito, TReportAlignment::taCenter));
        TReportFont fNum = FValorNegrito;
        if (C().Fonte().Nome == TNomeFonte::nfCourierNew) fNum.Size = std::max(4.0, fNum.Size - 2);
        esquerda.push_back(Texto(b, Numero(), X(dL), 73, dW, fNum, TReportAlignment::taCenter));
        esquerda.push_back(Texto(b, Serie(), X(dL), 85, dW, fNum, TReportAlignment::taCenter));
        auto* folha = b->Add<TReportSystemInfo>();
        folha->Info = TReportSystemInfoKind::itPageOfPages;
        folha->Text = QStringLiteral("fl. ");
        folha->Left = X(dL);
        folha->Top = 99;
        folha->Width = dW;
        folha->Height = Alto(FValorNegrito);
        folha->Font = FValorNegrito;
        folha->Alignment = TReportAlignment::taCenter;
        esquerda.push_back(folha);
        for (TReportControl* ctl : esquerda) Mapear(ctl, corte);

        // Key box.
        const int kx = X(kL);
        if (!continuo) Mapear(Retangulo(b, kx, 0, kW, 117), corte);
        // The status text goes first so the bars are drawn over it.
        Xmotivo = Texto(b, QString(), kx + 4, 13, kW - 8, Fonte(FRotulo.Name, 19 * PontosPorPixel, true), TReportAlignment::taCenter);
        Xmotivo->Font.Color = CinzaMarca;
        Xmotivo->Visible = false;
        Mapear(Xmotivo, corte);
        // The bars keep a quiet zone of more than ten modules to the frame on each side, so that a
        // scanner finds where the symbol starts and ends.
        const int bcW = std::min(368, kW - 48);
        if (SoDigitos(chave, 44)) {
            auto* bc = b->Add<TReportBarcode>();
            bc->Name = QStringLiteral("rlbCodigoBarras");
            bc->Kind = TReportBarcodeKind::bcCode128C;
            bc->Text = chave;
            bc->Left = kx + (kW - bcW) / 2;
            bc->Top = 7;
            bc->Width = bcW;
            bc->Height = 40;
            Mapear(bc, corte);
        }
        if (!continuo) Mapear(Texto(b, QStringLiteral("CHAVE DE ACESSO"), kx + 3, 49, kW - 6, FRotulo), corte);
        TReportFont fChave = FValorNegrito;
        if (C().Fonte().Nome == TNomeFonte::nfCourierNew) fChave.Size = std::max(4.0, fChave.Size - 1);
        const QString chaveTexto = SoDigitos(chave, 44) ? FormatarChaveEmBlocos(chave) : chave;
        while (fChave.Size > 4 && TextWidth(fChave, chaveTexto) + 13 > kW) fChave.Size -= 1;
        Mapear(Texto(b, chaveTexto, kx + 3, 58, kW - 6, fChave, TReportAlignment::taCenter), corte);
        if (!continuo) Mapear(LinhaH(b, kx, 71, kW), corte);

        const TProcDFe& prot = *n.protNFe;
        const TDODaTipoEmissao tp = n.ide->tpEmis;
        const TReportFont f6 = Fonte(FRotulo.Name, 6);
        QStringList portal;
        const QString portal1 = QStringLiteral("Consulta de autenticidade no portal nacional da NF-e");
        const QString endereco = QStringLiteral("www.nfe.fazenda.gov.br/portal");
        if (tp == TDODaTipoEmissao::teDPEC)
            portal << portal1 << endereco;
        else if (tp != TDODaTipoEmissao::teContingencia && tp != TDODaTipoEmissao::teFSDA &&
                 tp != TDODaTipoEmissao::teOffLine && prot.cStat > 0) {
            if (P) portal << portal1 << endereco + QStringLiteral(" ou no site da Sefaz autorizadora");
            else portal << portal1 << endereco << QStringLiteral("ou no site da Sefaz Autorizadora");
        }
        for (int i = 0; i < portal.size(); ++i)
            Mapear(Texto(b, portal[i], kx + 3, 76 + 12 * i, kW - 6, f6, TReportAlignment::taCenter), corte);
        const bool fs = tp == TDODaTipoEmissao::teContingencia || tp == TDODaTipoEmissao::teFSDA;
        QString chaveCont;
        if (fs && c.DODaNFe()) chaveCont = c.DODaNFe()->GerarChaveContingencia(n);
        if (fs && SoDigitos(chaveCont, 36)) {
            auto* bc = b->Add<TReportBarcode>();
            bc->Name = QStringLiteral("rlbCodigoBarrasFS");
            bc->Kind = TReportBarcodeKind::bcCode128C;
            bc->Text = chaveCont;
            bc->Width = std::min(286, kW - 20);
            bc->Left = kx + (kW - bc->Width) / 2;
            bc->Top = 78;
            bc->Height = 33;
            Mapear(bc, corte);
        }

        // Rows below: operation nature and protocol; IE, IE ST and CNPJ.
        QString descricao = QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO"), valor;
        bool protocoloVisivel = true;
        if (fs) {
            descricao = QStringLiteral("DADOS DA NF-E");
            valor = FormatarChaveEmBlocos(chaveCont);
        } else if (tp == TDODaTipoEmissao::teDPEC) {
            if (prot.nProt.isEmpty()) {
                descricao = QStringLiteral("NÚMERO DE REGISTRO DO EPEC");
                valor = c.Protocolo;
            } else {
                valor = prot.nProt + (prot.dhRecbto.isValid() ? u' ' + FormatDateTimeBr(prot.dhRecbto) : QString());
            }
        } else if (tp != TDODaTipoEmissao::teOffLine) {
            valor = !c.Protocolo.isEmpty() ? c.Protocolo : prot.nProt + u' ' + FormatDateTimeBr(prot.dhRecbto);
        }
        // Status marks.
        const int cs = prot.cStat;
        if (c.Cancelada) {
            Marca(QStringLiteral("NF-e CANCELADA"), true);
        } else if (cs < 1) {
            if (tp == TDODaTipoEmissao::teNormal || tp == TDODaTipoEmissao::teSCAN) {
                Marca(QStringLiteral("NF-E NÃO ENVIADA PARA SEFAZ"), false);
                protocoloVisivel = false;
                NaoProtocolada = true;
            }
        } else if (cs == 100 || cs == 150) {
        } else if (cs == 101 || cs == 135 || cs == 151 || cs == 155) {
            Marca(QStringLiteral("NF-e CANCELADA"), true);
        } else if (cs == 110 || cs == 205 || cs == 301 || cs == 302) {
            Marca(QStringLiteral("NF-e DENEGADA"), true);
        } else {
            Marca(prot.xMotivo, false);
            protocoloVisivel = false;
        }

        const int y1 = 116, y2 = 116 + H;
        auto linha = [&](const QString& rot, int x0, int x1, int y, const QString& v, TReportAlignment al) {
            auto escala = [this](int x) { return P ? int(std::lround(x * (Larg / 740.0))) : x; };
            const int e = X(escala(x0)), d = x1 >= 740 ? X0 + (P ? Larg : 740) : X(escala(x1));
            auto* q = Retangulo(b, e, y, d - e, H);
            auto* r = Texto(b, rot, e + 2, y + 1, d - e - 3, FRotulo);
            auto* val = Texto(b, v, e + 3, y + H - Alto(FValor) - 1, d - e - 6, FValor, al);
            Mapear(q, corte);
            Mapear(r, corte);
            Mapear(val, corte);
            return std::pair{r, val};
        };
        linha(QStringLiteral("NATUREZA DE OPERAÇÃO"), 0, 429, y1, n.ide->natOp, TReportAlignment::taLeftJustify);
        auto [rotProt, valProt] = linha(descricao, 429, 740, y1, valor, TReportAlignment::taCenter);
        rotProt->Visible = valProt->Visible = protocoloVisivel;
        const TEmit& e = *n.emit;
        linha(QStringLiteral("INSCRIÇÃO ESTADUAL"), 0, 247, y2, e.IE, TReportAlignment::taCenter);
        linha(QStringLiteral("INSCRIÇÃO ESTADUAL DO SUBST. TRIB."), 247, 493, y2, e.IEST, TReportAlignment::taCenter);
        linha(QStringLiteral("CNPJ / CPF"), 493, 740, y2, FormatarCNPJouCPF(e.CNPJCPF), TReportAlignment::taCenter);
        b->Height = 117 + 2 * H + 1 + 2;

        b->BeforePrint = [this](TReportBand&, bool&) {
            const int pagina = R().PageNumber();
            const bool depois = pagina > 1;
            if (ISSQN) ISSQN->Visible = !depois && ISSQNVisivel;
            if (DadosAdicionais) DadosAdicionais->Visible = !depois;
            if (CabecalhoItens) {
                CabecalhoItens->Visible = N().det->Count() > 0;
                TituloItens->Text = depois ? QStringLiteral("CONTINUAÇÃO DOS DADOS DO PRODUTO / SERVIÇOS")
                                           : QStringLiteral("DADOS DO PRODUTO / SERVIÇOS");
                if (MarcaDagua) MarcaDagua->Top = depois ? 300 : 560;
            }
            for (TReportBand* canhoto : CanhotosRodape) canhoto->Visible = !depois;
            if (P) AplicarMapas(depois && C().PosCanhoto != TPosRecibo::prRodape);
        };
    }

    std::vector<TReportBand*> CanhotosRodape;
    bool NaoProtocolada = false;
    bool ISSQNVisivel = false;
    QString TextoStatusFaixa;

    void Marca(const QString& texto, bool faixa)
    {
        Xmotivo->Text = texto;
        Xmotivo->Visible = true;
        if (faixa) TextoStatusFaixa = texto;
    }

    // ---- title boxes --------------------------------------------------------------------------

    void MontarDestinatario()
    {
        const int alto = 3 * H + 1;
        TReportBand* b = Banda(TReportBandKind::btTitle, 0);
        Destinatario = b;
        const int y = Secao(b, QStringLiteral("DESTINATÁRIO / REMETENTE"), QStringLiteral("DESTINATÁRIO\n/ REMETENTE"), alto);
        const TDest& d = *N().dest;
        const TEnderDest& e = *d.enderDest;
        const auto C_ = TReportAlignment::taCenter;
        Celula(b, QStringLiteral("NOME / RAZÃO SOCIAL"), 0, 517, y, H, d.xNome);
        Celula(b, QStringLiteral("CNPJ / CPF"), 517, 648, y, H,
               !d.idEstrangeiro.isEmpty() ? d.idEstrangeiro : FormatarCNPJouCPF(d.CNPJCPF), C_);
        Celula(b, QStringLiteral("DATA DA EMISSÃO"), 648, 740, y, H, Data(N().ide->dEmi), C_);
        QString endereco = e.xLgr;
        if (e.nro != QStringLiteral("0")) endereco += QStringLiteral(", ") + e.nro;
        if (!e.xCpl.isEmpty()) endereco += u' ' + e.xCpl;
        Celula(b, QStringLiteral("ENDEREÇO"), 0, 410, y + H, H, endereco);
        Celula(b, QStringLiteral("BAIRRO / DISTRITO"), 410, 568, y + H, H, e.xBairro);
        Celula(b, QStringLiteral("CEP"), 568, 648, y + H, H, Cep(e.CEP), C_);
        Celula(b, QStringLiteral("DATA SAÍDA / ENTRADA"), 648, 740, y + H, H, Data(N().ide->dSaiEnt), C_);
        Celula(b, QStringLiteral("MUNICÍPIO"), 0, 316, y + 2 * H, H, e.xMun);
        Celula(b, QStringLiteral("FONE / FAX"), 316, 472, y + 2 * H, H, e.fone.isEmpty() ? QString() : FormatarFone(e.fone), C_);
        Celula(b, QStringLiteral("UF"), 472, 520, y + 2 * H, H, e.UF, C_);
        Celula(b, QStringLiteral("INSCRIÇÃO ESTADUAL"), 520, 648, y + 2 * H, H, d.IE, C_);
        Celula(b, QStringLiteral("HORA DA SAÍDA"), 648, 740, y + 2 * H, H, HoraSaida(), C_);
        b->Height = y + alto + 2;
    }

    QString HoraSaida()
    {
        const TIde& ide = *N().ide;
        bool ok = false;
        const TdfeVersaoDF v = DblToVersaoDF(ok, N().infNFe->versao);
        if (ok && v == TdfeVersaoDF::ve200)
            return ide.hSaiEnt.isValid() && ide.hSaiEnt != QTime(0, 0) ? ide.hSaiEnt.toString(QStringLiteral("hh:mm:ss")) : QString();
        if (!ide.dSaiEnt.isValid() || ide.dSaiEnt.time() == QTime(0, 0)) return QString();
        return ide.dSaiEnt.time().toString(QStringLiteral("hh:mm:ss"));
    }

    void MontarLocal(const TRetirada& l, const QString& titulo, const QString& tituloVirado)
    {
        if (l.xLgr.isEmpty()) return;
        const int alto = 3 * H + 1;
        TReportBand* b = Banda(TReportBandKind::btTitle, 0);
        const int y = Secao(b, titulo, tituloVirado, alto);
        const auto C_ = TReportAlignment::taCenter;
        QString endereco = l.xLgr;
        if (l.nro != QStringLiteral("0")) endereco += QStringLiteral(", ") + l.nro;
        if (!l.xCpl.isEmpty()) endereco += QStringLiteral(" - ") + l.xCpl;
        Celula(b, QStringLiteral("NOME / RAZÃO SOCIAL"), 0, 517, y, H, l.xNome);
        Celula(b, QStringLiteral("CNPJ / CPF"), 517, 648, y, H, FormatarCNPJouCPF(l.CNPJCPF), C_);
        Celula(b, QStringLiteral("INSCRIÇÃO ESTADUAL"), 648, 740, y, H, l.IE, C_);
        Celula(b, QStringLiteral("ENDEREÇO"), 0, 517, y + H, H, endereco);
        Celula(b, QStringLiteral("BAIRRO / DISTRITO"), 517, 648, y + H, H, l.xBairro);
        Celula(b, QStringLiteral("CEP"), 648, 740, y + H, H, Cep(l.CEP), C_);
        Celula(b, QStringLiteral("MUNICÍPIO"), 0, 517, y + 2 * H, H, l.xMun);
        Celula(b, QStringLiteral("UF"), 517, 580, y + 2 * H, H, l.UF, C_);
        Celula(b, QStringLiteral("TELEFONE / FAX"), 580, 740, y + 2 * H, H, l.fone.isEmpty() ? QString() : FormatarFone(l.fone), C_);
        b->Height = y + alto + 2;
    }

    void MontarFatura()
    {
        const TNFe& n = N();
        if (!C().ExibeCampoFatura) return;
        const TFat& fat = *n.cobr->fat;
        QString primeiroRotulo = QStringLiteral("PAGAMENTO"), primeiroValor;
        bool mostra = !fat.nFat.isEmpty();
        if (n.infNFe->versao >= 4) {
            primeiroRotulo.clear();
            primeiroValor = QStringLiteral("DADOS DA FATURA");
        } else {
            switch (n.ide->indPag) {
            case TdfeIndicadorPagamento::ipVista:
                primeiroValor = P ? QStringLiteral("PAGAMENTO À VISTA") : QStringLiteral("PAGAMENTO A VISTA");
                mostra = true;
                break;
            case TdfeIndicadorPagamento::ipPrazo:
                primeiroValor = QStringLiteral("PAGAMENTO A PRAZO");
                mostra = true;
                break;
            case TdfeIndicadorPagamento::ipOutras: primeiroValor = QStringLiteral("OUTROS"); break;
            case TdfeIndicadorPagamento::ipNenhum: break;
            }
        }
        if (!mostra) return;
        TReportBand* b = Banda(TReportBandKind::btTitle, 0);
        const int alto = H + 1;
        const int y = Secao(b, QStringLiteral("FATURA"), QStringLiteral("FATURA"), alto);
        const bool temFat = !fat.nFat.isEmpty();
        const auto D_ = TReportAlignment::taRightJustify;
        Celula(b, primeiroRotulo, 0, 260, y, H, primeiroValor);
        Celula(b, temFat ? QStringLiteral("NÚMERO") : QString(), 260, 435, y, H, temFat ? fat.nFat : QString());
        Celula(b, temFat ? QStringLiteral("VALOR ORIGINAL") : QString(), 435, 537, y, H, temFat ? FormatFloatBr(fat.vOrig) : QString(), D_);
        Celula(b, temFat ? QStringLiteral("VALOR DESCONTO") : QString(), 537, 648, y, H, temFat ? FormatFloatBr(fat.vDesc) : QString(), D_);
        Celula(b, temFat ? QStringLiteral("VALOR LÍQUIDO") : QString(), 648, 740, y, H, temFat ? FormatFloatBr(fat.vLiq) : QString(), D_);
        b->Height = y + alto + 2;
    }

    // Duplicates and payments share one grid: `porLinha` groups across, rows 13 (or 12) apart.
    void Grade(const QString& titulo, const QString& tituloVirado, const QStringList& rotulos, const std::vector<QStringList>& celulas,
               int porLinha)
    {
        const int n = int(celulas.size());
        const int linhas = (n + porLinha - 1) / porLinha;
        const int passo = P ? 12 : 13;
        const int alto = 27 + passo * (linhas - 1);
        TReportBand* b = Banda(TReportBandKind::btTitle, 0);
        const int y = Secao(b, titulo, tituloVirado, alto);
        Retangulo(b, Px(0), y, Px(740) - Px(0), alto);
        const int larg = 740 / porLinha;
        for (int g = 0; g < porLinha; ++g) {
            const int gx = g * larg;
            if (g > 0) LinhaV(b, Px(gx), y, alto);
            const int colunas = int(rotulos.size());
            for (int k = 0; k < colunas; ++k) {
                const int cx = gx + 3 + k * (larg - 6) / colunas;
                const bool ultimo = k == colunas - 1;
                Texto(b, rotulos[k], Px(cx), y + 2, Px(gx + larg - 3) - Px(cx) - 2, FRotulo,
                      ultimo ? TReportAlignment::taRightJustify : TReportAlignment::taLeftJustify);
            }
        }
        for (int i = 0; i < n; ++i) {
            const int g = i % porLinha, linha = i / porLinha;
            const int gx = g * larg;
            const int colunas = int(rotulos.size());
            for (int k = 0; k < colunas; ++k) {
                const int cx = gx + 3 + k * (larg - 6) / colunas;
                const bool ultimo = k == colunas - 1;
                Texto(b, celulas[size_t(i)][k], Px(cx), y + 13 + passo * linha, Px(gx + larg - 3) - Px(cx) - 2, FValor,
                      ultimo ? TReportAlignment::taRightJustify : TReportAlignment::taLeftJustify);
            }
        }
        b->Height = y + alto + (P ? 1 : 17 - Alto(FTitulo) - 1);
    }

    void MontarDuplicatas()
    {
        const auto& dups = *N().cobr->dup;
        if (dups.Count() == 0 || !C().ExibeCampoDuplicata) return;
        const int maximo = P ? 15 : 60;
        std::vector<QStringList> celulas;
        for (int i = 0; i < std::min(maximo, dups.Count()); ++i) {
            const auto& d = *dups.GetItem(i);
            celulas.push_back({d.nDup, Data(d.dVenc), FormatFloatBr(d.vDup)});
        }
        Grade(QStringLiteral("DUPLICATAS"), celulas.size() < 6 ? QStringLiteral("DUPL") : QStringLiteral("DUPLICATA"),
              {QStringLiteral("Nº DUPLICATA"), QStringLiteral("VENC."), QStringLiteral("VALOR")}, celulas, P ? 5 : 4);
    }

    void MontarPagamentos()
    {
        const auto& pags = *N().pag;
        if (C().ExibeCampoDePagamento != TdfeInformacoesDePagamento::eipQuadro || pags.Count() == 0) return;
        const int maximo = P ? 15 : 16;
        std::vector<QStringList> celulas;
        for (int i = 0; i < std::min(maximo, pags.Count()); ++i) {
            const auto& p = *pags.GetItem(i);
            celulas.push_back({FormaPagamentoToDescricao(p.tPag, p.xPag), FormatFloatBr(p.vPag)});
        }
        Grade(QStringLiteral("PAGAMENTO"), celulas.size() < 6 ? QStringLiteral("PAGT") : QStringLiteral("PAGAMENTO"),
              {QStringLiteral("DESCRIÇÃO"), QStringLiteral("VALOR")}, celulas, P ? 5 : 4);
    }

    void MontarImposto()
    {
        const TICMSTot& t = *N().total->ICMSTot;
        const int alto = 2 * H + 1;
        TReportBand* b = Banda(TReportBandKind::btTitle, 0);
        const int y = Secao(b, QStringLiteral("CÁLCULO DO IMPOSTO"), QStringLiteral("CÁLCULO\nDO IMPOSTO"), alto);
        const auto D_ = TReportAlignment::taRightJustify;
        const bool tributos = t.vTotTrib > Currency() && C().ImprimeTributos == TdfeTributos::trbNormal;
        std::vector<int> d1 = tributos ? std::vector<int>{0, 112, 228, 344, 460, 573, 740} : std::vector<int>{0, 141, 285, 429, 573, 740};
        QStringList r1 = {QStringLiteral("BASE DE CÁLCULO DO ICMS"), QStringLiteral("VALOR DO ICMS"),
                          QStringLiteral("BASE CÁLC. ICMS SUBST."), QStringLiteral("VALOR DO ICMS SUBST.")};
        QStringList v1 = {FormatFloatBr(t.vBC), FormatFloatBr(t.vICMS), FormatFloatBr(t.vBCST), FormatFloatBr(t.vST)};
        if (tributos) {
            r1 << QStringLiteral("VALOR APROX. DOS TRIBUTOS");
            v1 << FormatFloatBr(t.vTotTrib);
        }
        r1 << QStringLiteral("VALOR TOTAL DOS PRODUTOS");
        v1 << FormatFloatBr(t.vProd);
        for (int i = 0; i < r1.size(); ++i) Celula(b, r1[i], d1[size_t(i)], d1[size_t(i) + 1], y, H, v1[i], D_);
        const std::vector<int> d2 = {0, 112, 228, 344, 460, 573, 740};
        const QStringList r2 = {QStringLiteral("VALOR DO FRETE"), QStringLiteral("VALOR DO SEGURO"), QStringLiteral("DESCONTO"),
                                QStringLiteral("OUTRAS DESP. ACESS."), QStringLiteral("VALOR DO IPI"), QStringLiteral("VALOR TOTAL DA NOTA")};
        const QStringList v2 = {FormatFloatBr(t.vFrete), FormatFloatBr(t.vSeg), FormatFloatBr(t.vDesc),
                                FormatFloatBr(t.vOutro), FormatFloatBr(t.vIPI), FormatFloatBr(t.vNF)};
        for (int i = 0; i < r2.size(); ++i)
            Celula(b, r2[i], d2[size_t(i)], d2[size_t(i) + 1], y + H, H, v2[i], D_, i == 5 ? CinzaTitulo : QColor());
        b->Height = y + alto + 2;
    }

    void MontarTransporte()
    {
        const TTransp& tr = *N().transp;
        const TTransporta& t = *tr.transporta;
        const auto& vols = *tr.vol;
        const int extras = std::max(0, vols.Count() - 1);
        const int altoVol = Alto(FValor) + 1;
        const int alto = 3 * H + 1 + extras * altoVol;
        TReportBand* b = Banda(TReportBandKind::btTitle, 0);
        const int y = Secao(b, QStringLiteral("TRANSPORTADOR / VOLUMES TRANSPORTADOS"), QStringLiteral("TRANSPORTADOR\nVOL. TRANSP."), alto);
        const auto C_ = TReportAlignment::taCenter;
        const auto D_ = TReportAlignment::taRightJustify;
        bool ok = false;
        const TdfeVersaoDF versao = DblToVersaoDF(ok, N().infNFe->versao);
        Celula(b, QStringLiteral("RAZÃO SOCIAL"), 0, 260, y, H, t.xNome);
        Celula(b, QStringLiteral("FRETE POR CONTA"), 260, 380, y, H, ModalidadeFreteToDescricao(tr.modFrete, ok ? versao : TdfeVersaoDF::ve400));
        Celula(b, QStringLiteral("CÓDIGO ANTT"), 380, 460, y, H, tr.veicTransp->RNTC, C_);
        Celula(b, QStringLiteral("PLACA DO VEÍCULO"), 460, 540, y, H, tr.veicTransp->placa, C_);
        Celula(b, QStringLiteral("UF"), 540, 575, y, H, tr.veicTransp->UF, C_);
        Celula(b, QStringLiteral("CNPJ / CPF"), 575, 740, y, H, t.CNPJCPF.trimmed().isEmpty() ? QString() : FormatarCNPJouCPF(t.CNPJCPF), C_);
        Celula(b, QStringLiteral("ENDEREÇO"), 0, 380, y + H, H, t.xEnder);
        Celula(b, QStringLiteral("MUNICÍPIO"), 380, 540, y + H, H, t.xMun);
        Celula(b, QStringLiteral("UF"), 540, 575, y + H, H, t.UF, C_);
        Celula(b, QStringLiteral("INSCRIÇÃO ESTADUAL"), 575, 740, y + H, H, t.IE, C_);
        const std::vector<int> d = {0, 90, 230, 370, 480, 610, 740};
        const QStringList r = {QStringLiteral("QUANTIDADE"), QStringLiteral("ESPÉCIE"), QStringLiteral("MARCA"),
                               QStringLiteral("NUMERAÇÃO"), QStringLiteral("PESO BRUTO (Kg)"), QStringLiteral("PESO LÍQUIDO (Kg)")};
        auto valores = [](const TVolCollectionItem* v) -> QStringList {
            if (!v) return {QString(), QString(), QString(), QString(), QString(), QString()};
            return {v->qVol > 0 ? QString::number(v->qVol) : QString(), v->esp, v->marca, v->nVol,
                    Positivo(v->pesoB, QStringLiteral(",0.000")), Positivo(v->pesoL, QStringLiteral(",0.000"))};
        };
        const QStringList primeiro = valores(vols.Count() > 0 ? vols.GetItem(0) : nullptr);
        const int y3 = y + 2 * H;
        const int alto3 = H + extras * altoVol;
        for (int i = 0; i < r.size(); ++i) {
            const auto al = i == 0 || i >= 4 ? D_ : TReportAlignment::taLeftJustify;
            const int e = Px(d[size_t(i)]), dd = Px(d[size_t(i) + 1]);
            Retangulo(b, e, y3, dd - e, alto3);
            Texto(b, r[i], e + 2, y3 + 1, dd - e - 3, FRotulo);
            Texto(b, primeiro[i], e + 3, y3 + H - Alto(FValor) - 1, dd - e - 6, FValor, al);
            for (int k = 1; k < vols.Count(); ++k)
                Texto(b, valores(vols.GetItem(k))[i], e + 3, y3 + H - Alto(FValor) - 1 + k * altoVol, dd - e - 6, FValor, al);
        }
        b->Height = y + alto + 2;
    }

    // ---- item list ----------------------------------------------------------------------------

    void MontarStatus()
    {
        CanceladaDenegada = Banda(TReportBandKind::btColumnHeader, 30);
        StatusFaixa = Texto(CanceladaDenegada, TextoStatusFaixa, X0, 2, Larg, Fonte(FRotulo.Name, 18, true), TReportAlignment::taCenter);
        StatusFaixa->Font.Color = QColor(0x80, 0x80, 0x80);
        CanceladaDenegada->Visible = !TextoStatusFaixa.isEmpty();
        Mapear(StatusFaixa, 1 << 20);

        const TIde& ide = *N().ide;
        const bool aviso = ide.tpEmis != TDODaTipoEmissao::teNormal &&
                           (ide.tpEmis != TDODaTipoEmissao::teDPEC || N().protNFe->nProt.isEmpty());
        AvisoContingencia = Banda(TReportBandKind::btColumnHeader, 36);
        AvisoContingencia->Visible = aviso;
        const QString titulo = ide.tpEmis == TDODaTipoEmissao::teDPEC
                                   ? QStringLiteral("DANFE impresso em contingência - DPEC regularmente recebida pela Receita Federal do Brasil")
                                   : QStringLiteral("DANFE em Contingência - Impresso em decorrência de problemas técnicos");
        auto* fundo = Retangulo(AvisoContingencia, X0, 1, Larg, 33, CinzaTitulo);
        auto* t = Texto(AvisoContingencia, titulo, X0, 4, Larg, Fonte(FRotulo.Name, 9, true), TReportAlignment::taCenter);
        QString motivo;
        if (ide.dhCont.isValid() && ide.dhCont.date().year() > 1899 && !ide.xJust.isEmpty())
            motivo = QStringLiteral("Data / Hora da entrada em contingência: ") + FormatDateTimeBr(ide.dhCont) +
                     QStringLiteral(" Motivo contingência: ") + ide.xJust;
        auto* m = Memo(AvisoContingencia, motivo, X0 + 4, 19, Larg - 8, FRotulo, TReportAlignment::taCenter);
        AvisoContingencia->Height = std::max(36, m->Bottom() + 2);
        fundo->Height = AvisoContingencia->Height - 3;
        for (TReportControl* c : std::initializer_list<TReportControl*>{fundo, t, m}) Mapear(c, 1 << 20);
    }

    int LargCodigo() const { return std::max(20, F.DANFE->LarguraCodProd); }

    void MontarItens()
    {
        const TDODaNFeDANFeRL& c = C();
        const TNFe& n = N();
        const bool desconto = c.ExibirColunaDesconto(n.total->ICMSTot->vDesc.toDouble());
        const bool ean = P && c.ExibeEAN();
        const bool totalLiquido = P && c.ImprimeTotalLiquido && !c.ImprimeDescPorPercentual;

        // Column borders (design units) and captions.
        struct TCol {
            QString Id, Rotulo;
            int Esq, Dir;
            bool Direita;
        };
        std::vector<TCol> cols;
        auto add = [&](const QString& id, const QString& rot, int esq, int dir, bool direita) {
            cols.push_back({id, rot, esq, dir, direita});
        };
        const int lc = LargCodigo();
        QString rotCodigo = lc < 114 ? QStringLiteral("CÓDIGO DO PROD. / SERV.") : QStringLiteral("CÓDIGO DO PRODUTO / SERVIÇO");
        int x = 0;
        add(QStringLiteral("codigo"), rotCodigo, 0, lc + 2, false);
        x = lc + 2;
        if (ean) {
            add(QStringLiteral("ean"), QStringLiteral("EAN"), x, x + 62, false);
            x += 62;
        }
        const bool crtSimples = n.emit->CRT == TdfeCRT::crtSimplesNacional || n.emit->CRT == TdfeCRT::crtMEI;
        const QString rotCst = crtSimples ? QStringLiteral("CSOSN\n/ CST") : QStringLiteral("CST");
        if (!P) {
            const int fimDesc = 243;
            const QString rotDesc = fimDesc - x - 3 < 73 ? QStringLiteral("DESCR. PROD. / SERV.") : QStringLiteral("DESCRIÇÃO DO PRODUTO / SERVIÇO");
            add(QStringLiteral("descricao"), rotDesc, x, fimDesc, false);
            add(QStringLiteral("ncm"), QStringLiteral("NCM / SH"), 243, 282, false);
            add(QStringLiteral("cst"), rotCst, 282, 307, false);
            add(QStringLiteral("cfop"), QStringLiteral("CFOP"), 307, 330, false);
            add(QStringLiteral("unid"), QStringLiteral("UNID."), 330, 359, false);
            std::vector<int> b = desconto ? std::vector<int>{359, 404, 455, 508, 554} : std::vector<int>{359, 422, 486, 554};
            if (!desconto) {
                const int w = (553 - 360 - 12) / 3;
                b = {359, 360 + w + 2, 360 + 2 * w + 6, 554};
            }
            const int wq = b[1] - b[0] - 1, wu = b[2] - b[1] - 1, wt = b[3] - b[2] - 1;
            add(QStringLiteral("qtd"), wq < 48 ? QStringLiteral("QUANT.") : QStringLiteral("QUANTIDADE"), b[0], b[1], true);
            add(QStringLiteral("vunit"), wu < 62 ? QStringLiteral("VALOR\nUNITÁRIO") : QStringLiteral("VALOR UNITÁRIO"), b[1], b[2], true);
            add(QStringLiteral("vtotal"), wt < 53 ? QStringLiteral("VALOR\nTOTAL") : QStringLiteral("VALOR TOTAL"), b[2], b[3], true);
            if (desconto) add(QStringLiteral("desc"), QStringLiteral("DESCONTO"), 508, 554, true);
            add(QStringLiteral("bcicms"), QStringLiteral("BASE\nCÁLC. ICMS"), 554, 609, true);
            add(QStringLiteral("vicms"), QStringLiteral("VALOR\nI.C.M.S."), 609, 650, true);
            add(QStringLiteral("vipi"), QStringLiteral("VALOR\nI.P.I."), 650, 690, true);
            add(QStringLiteral("picms"), QStringLiteral("ALÍQ.\nICMS"), 690, 714, true);
            add(QStringLiteral("pipi"), QStringLiteral("ALÍQ.\nIPI"), 714, 740, true);
        } else {
            // Landscape: widths in band units from the right; the description takes what is left.
            const int W = Larg - Tit;
            const QString rotDescCol = c.ImprimeDescPorPercentual ? QStringLiteral("PERC.(%)\nDESCONTO") : QStringLiteral("VALOR\nDESCONTO");
            std::vector<std::tuple<QString, QString, int, bool>> direita = {
                {QStringLiteral("ncm"), QStringLiteral("NCM / SH"), 48, false},
                {QStringLiteral("cst"), rotCst, 30, false},
                {QStringLiteral("cfop"), QStringLiteral("CFOP"), 30, false},
                {QStringLiteral("unid"), QStringLiteral("UNID."), 34, false},
                {QStringLiteral("qtd"), desconto ? QStringLiteral("QUANT.") : QStringLiteral("QUANTIDADE"), desconto ? 51 : 62, true},
                {QStringLiteral("vunit"), QStringLiteral("VALOR\nUNITÁRIO"), desconto ? 62 : 70, true},
                {QStringLiteral("vtotal"), totalLiquido ? QStringLiteral("VALOR\nDESCONTO") : QStringLiteral("VALOR\nTOTAL"),
                 desconto ? 56 : 70, true},
            };
            if (desconto)
                direita.push_back({QStringLiteral("desc"), totalLiquido ? QStringLiteral("VALOR\nLÍQUIDO") : rotDescCol, 56, true});
            for (auto t : std::initializer_list<std::tuple<QString, QString, int, bool>>{
                     {QStringLiteral("bcicms"), QStringLiteral("BASE\nCÁLC. ICMS"), 58, true},
                     {QStringLiteral("vicms"), QStringLiteral("VALOR\nI.C.M.S."), 50, true},
                     {QStringLiteral("bcst"), QStringLiteral("BASE CALC\nICMS S.T."), 58, true},
                     {QStringLiteral("vst"), QStringLiteral("VALOR\nICMS S.T."), 50, true},
                     {QStringLiteral("vipi"), QStringLiteral("VALOR\nI.P.I."), 46, true},
                     {QStringLiteral("picms"), QStringLiteral("ALÍQ.\nICMS"), 30, true},
                     {QStringLiteral("pipi"), QStringLiteral("ALÍQ.\nIPI"), 30, true}})
                direita.push_back(t);
            int soma = 0;
            for (const auto& t : direita) soma += std::get<2>(t);
            const int xd = x;
            const int fimDesc = W - soma;
            const QString rotDesc = fimDesc - xd - 3 < 73 ? QStringLiteral("DESCR. PROD. / SERV.") : QStringLiteral("DESCRIÇÃO DO PRODUTO / SERVIÇO");
            add(QStringLiteral("descricao"), rotDesc, xd, fimDesc, false);
            int p = fimDesc;
            for (const auto& [id, rot, w, dir] : direita) {
                add(id, rot, p, p + w, dir);
                p += w;
            }
        }

        // Column header: title, grey caption strip, captions.
        CabecalhoItens = Banda(TReportBandKind::btColumnHeader, 31);
        TReportBand* h = CabecalhoItens;
        TituloItens = Texto(h, QStringLiteral("DADOS DO PRODUTO / SERVIÇOS"), X0, 0, 600, FTitulo);
        Mapear(TituloItens, 1 << 20);
        const int topo = Alto(FTitulo) + 1, alto = 20;
        auto bx = [this](int x) { return P ? X0 + Tit + x : X0 + x; };
        const int corteDesc = bx(cols[ean ? 2 : 1].Dir);
        auto* faixa = Retangulo(h, bx(0), topo, bx(P ? Larg - Tit : 740) - bx(0), alto, CinzaTitulo);
        Mapear(faixa, corteDesc);
        const TReportFont fCap = Fonte(FRotulo.Name, 5.5);
        for (const TCol& col : cols) {
            auto* l = h->AddLabel(col.Rotulo, bx(col.Esq) + 1, topo + 1, bx(col.Dir) - bx(col.Esq) - 2, alto - 2);
            l->Font = fCap;
            l->WordWrap = true;
            l->Alignment = TReportAlignment::taCenter;
            l->Layout = TReportLayout::tlCenter;
            Mapear(l, corteDesc);
            if (col.Esq > 0) Mapear(LinhaV(h, bx(col.Esq), topo, alto), corteDesc);
        }
        h->Height = topo + alto + 1;

        // Item rows.
        SubItens = R().AddSubDetail(nullptr);
        FonteItens = std::make_unique<TReportCountDataSource>(n.det->Count());
        SubItens->DataSource = FonteItens.get();
        Itens = SubItens->AddBand(TReportBandKind::btDetail, 12);
        Itens->AutoExpand = false;
        AlturaMinimaItem = P ? std::max(C().EspacoEntreProdutos, 11) : std::max(C().EspacoEntreProdutos, 12);
        if (P && C().EspacoEntreProdutos <= 11 + 2) AlturaMinimaItem = 11;
        FundoItem = Retangulo(Itens, bx(0), 0, bx(P ? Larg - Tit : 740) - bx(0), 12, F.CorDestaque);
        FundoItem->PenStyle = Qt::NoPen;
        FundoItem->Visible = false;
        Mapear(FundoItem, corteDesc);
        for (const TCol& col : cols) {
            auto* l = Itens->AddLabel(QString(), bx(col.Esq) + 1, 1, bx(col.Dir) - bx(col.Esq) - 2, 10);
            l->Name = col.Id;
            l->Font = FItem;
            l->WordWrap = true;
            l->Alignment = col.Direita ? TReportAlignment::taRightJustify
                           : col.Id == QStringLiteral("descricao") || col.Id == QStringLiteral("codigo")
                               ? TReportAlignment::taLeftJustify
                               : TReportAlignment::taCenter;
            Colunas.push_back({col.Esq, col.Dir, l, col.Direita});
            Mapear(l, corteDesc);
            auto* v = LinhaV(Itens, bx(col.Esq), 0, 12);
            LinhasItem.push_back(v);
            Mapear(v, corteDesc);
        }
        auto* ultima = LinhaV(Itens, bx(P ? Larg - Tit : 740), 0, 12);
        LinhasItem.push_back(ultima);
        Mapear(ultima, corteDesc);
        BaseItem = LinhaH(Itens, bx(0), 12, bx(P ? Larg - Tit : 740) - bx(0));
        Mapear(BaseItem, corteDesc);

        // The item's own additional information on a line of its own.
        InfAd = Itens->ChildBand();
        InfAd->AutoExpand = false;
        MemoInfAd = InfAd->AddLabel(QString(), bx(0) + 3, 0, bx(P ? Larg - Tit : 740) - bx(0) - 6, 10);
        MemoInfAd->Font = FItem;
        MemoInfAd->WordWrap = true;
        Mapear(MemoInfAd, 1 << 20);
        auto* esq = LinhaV(InfAd, bx(0), 0, 10);
        auto* dir = LinhaV(InfAd, bx(P ? Larg - Tit : 740), 0, 10);
        auto* base = LinhaH(InfAd, bx(0), 10, bx(P ? Larg - Tit : 740) - bx(0));
        for (TReportDraw* d : {esq, dir, base}) Mapear(d, 1 << 20);
        InfAd->BeforePrint = [this, esq, dir, base](TReportBand& b, bool& imprimir) {
            QString texto = N().det->GetItem(Item)->infAdProd.trimmed();
            texto.replace(C().GetQuebraDeLinha(), QStringLiteral("\r\n"), Qt::CaseInsensitive);
            imprimir = C().ExibeInforAdicProduto == TinfAdcProd::infSeparadamente && !texto.isEmpty();
            if (!imprimir) return;
            MemoInfAd->Text = texto;
            const int alto = int(std::ceil(LineHeight(FItem) * WrapText(FItem, texto, MemoInfAd->Width).size())) + 2;
            MemoInfAd->Height = alto;
            esq->Height = dir->Height = alto;
            base->Top = alto - 1;
            b.Height = alto;
        };

        Itens->BeforePrint = [this](TReportBand& b, bool&) { PreencherItem(b); };
    }

    void PreencherItem(TReportBand& b)
    {
        Item = FonteItens->RecNo() - 1;
        const TNFe& n = N();
        TDODaNFeDANFeRL& c = C();
        const auto& det = *n.det->GetItem(Item);
        const TProd& p = *det.prod;
        const TICMS& icms = *det.imposto->ICMS;
        const TIPI& ipi = *det.imposto->IPI;
        const bool servico = !det.imposto->ISSQN->cListServ.isEmpty();
        QString unid = p.uCom, qtd = c.FormatarQuantidade(p.qCom.toDouble(), true), vunit = c.FormatarValorUnitario(p.vUnCom);
        if (c.ImprimeValor == TImprimirUnidQtdeValor::iuTributavel) {
            unid = p.uTrib;
            qtd = c.FormatarQuantidade(p.qTrib.toDouble(), true);
            vunit = c.FormatarValorUnitario(p.vUnTrib);
        } else if (c.ImprimeValor == TImprimirUnidQtdeValor::iuComercialETributavel && p.uCom != p.uTrib) {
            unid = c.ManterDescricaoComInfo(p.uCom, p.uTrib);
            qtd = c.FormatarQuantidades(p.qCom.toDouble(), p.qTrib.toDouble());
            vunit = c.FormatarValoresUnitarios(p.vUnCom, p.vUnTrib);
        }
        const Currency descontoItem = c.ManterDescontoItem(n, Item);
        const double descImpresso = c.DescontoItemImpresso(descontoItem, p.vUnCom, p.qCom.toDouble());
        const bool totalLiquido = P && c.ImprimeTotalLiquido && !c.ImprimeDescPorPercentual;
        auto valor = [&](const QString& id) -> QString {
            if (id == QStringLiteral("codigo")) return P ? p.cProd : c.ManterCodigo(p.cEAN, p.cProd);
            if (id == QStringLiteral("ean")) return p.cEAN;
            if (id == QStringLiteral("descricao")) return c.ManterDescricaoProduto(n, Item);
            if (id == QStringLiteral("ncm")) return p.NCM;
            if (id == QStringLiteral("cst"))
                return servico && !P ? QString() : OrigemMercadoriaToStr(icms.orig) + c.ManterCstCsosn(n.emit->CRT, icms.CSOSN, icms.CST);
            if (id == QStringLiteral("cfop")) return p.CFOP;
            if (id == QStringLiteral("unid")) return unid;
            if (id == QStringLiteral("qtd")) return qtd;
            if (id == QStringLiteral("vunit")) return vunit;
            if (id == QStringLiteral("vtotal")) return totalLiquido ? FormatFloatBr(descImpresso) : FormatFloatBr(p.vProd);
            if (id == QStringLiteral("desc")) return totalLiquido ? FormatFloatBr(p.vProd - descontoItem) : FormatFloatBr(descImpresso);
            if (id == QStringLiteral("bcicms")) return FormatFloatBr(icms.vBC);
            if (id == QStringLiteral("vicms")) return FormatFloatBr(icms.vICMS);
            if (id == QStringLiteral("bcst")) return FormatFloatBr(icms.vBCST);
            if (id == QStringLiteral("vst")) return FormatFloatBr(icms.vICMSST);
            if (id == QStringLiteral("vipi")) return FormatFloatBr(ipi.vIPI);
            if (id == QStringLiteral("picms")) return FormatFloatBr(icms.pICMS);
            if (id == QStringLiteral("pipi")) return FormatFloatBr(ipi.pIPI);
            return QString();
        };
        const double lh = LineHeight(FItem);
        int linhas = 1;
        for (TColunaItem& col : Colunas) {
            col.Celula->Text = valor(col.Celula->Name);
            linhas = std::max<int>(linhas, int(WrapText(FItem, col.Celula->Text, col.Celula->Width).size()));
        }
        const int alto = std::max(AlturaMinimaItem, int(std::ceil(linhas * lh)) + 3);
        for (TColunaItem& col : Colunas) col.Celula->Height = alto - 2;
        for (TReportDraw* l : LinhasItem) l->Height = alto;
        BaseItem->Top = alto - 1;
        FundoItem->Height = alto;
        FundoItem->Visible = c.AlternaCoresProdutos && Item % 2 == 1;
        b.Height = alto;
    }

    // ---- continuation, ISSQN and additional data ----------------------------------------------

    TTextoDividido Complementar;

    void MontarContinuacao()
    {
        TDODaNFeDANFeRL& c = C();
        const QString texto = c.MontarInformacoesComplementares(N());
        const int largura = P ? 600 : 458;
        if (c.ExpandirDadosAdicionaisAuto) Complementar = {texto, QString()};
        else Complementar = DividirTexto(texto, FInf, largura, P ? 84 : 120);
        TemContinuacao = !Complementar.Continuacao.isEmpty();
        Continuacao = Banda(TReportBandKind::btSummary, 41);
        Continuacao->Visible = TemContinuacao;
        auto* titulo = Texto(Continuacao, QStringLiteral("CONTINUAÇÃO DAS INFORMAÇÕES COMPLEMENTARES"), X0, 2, Larg, FTitulo);
        const int w = P ? Larg : 740;
        MemoContinuacao = Memo(Continuacao, Complementar.Continuacao, X0 + 6, 15, w - 12, FInf);
        QuadroContinuacao = Retangulo(Continuacao, X0, 13, w, MemoContinuacao->Height + 4);
        Continuacao->Height = QuadroContinuacao->Bottom() + 2;
        for (TReportControl* ctl : std::initializer_list<TReportControl*>{titulo, MemoContinuacao, QuadroContinuacao})
            Mapear(ctl, 1 << 20);
        Continuacao->BeforePrint = [this](TReportBand& b, bool&) {
            b.PageBreakBefore = R().PageNumber() == 1 && !C().ImprimeContinuacaoDadosAdicionaisPrimeiraPagina;
        };
    }

    void MontarISSQN()
    {
        const TISSQNtot& t = *N().total->ISSQNtot;
        const QString im = N().emit->IM;
        ISSQNVisivel = C().ExibeDadosISSQN || (t.vServ + t.vBC + t.vISS > Currency() && !im.isEmpty());
        ISSQN = Banda(TReportBandKind::btFooter, 0);
        const int alto = H + 1;
        const int y = Secao(ISSQN, QStringLiteral("CÁLCULO DO ISSQN"), QStringLiteral("ISSQN"), alto);
        const auto D_ = TReportAlignment::taRightJustify;
        Celula(ISSQN, QStringLiteral("INSCRIÇÃO MUNICIPAL"), 0, 185, y, H, im);
        Celula(ISSQN, QStringLiteral("VALOR TOTAL DOS SERVIÇOS"), 185, 370, y, H, FormatFloatBr(t.vServ), D_);
        Celula(ISSQN, QStringLiteral("BASE DE CÁLCULO DO ISSQN"), 370, 555, y, H, FormatFloatBr(t.vBC), D_);
        Celula(ISSQN, QStringLiteral("VALOR DO ISSQN"), 555, 740, y, H, FormatFloatBr(t.vISS), D_);
        ISSQN->Height = y + alto + 2;
        ISSQN->Visible = ISSQNVisivel;
    }

    void MontarDadosAdicionais()
    {
        TDODaNFeDANFeRL& c = C();
        const TNFe& n = N();
        DadosAdicionais = Banda(TReportBandKind::btFooter, 0);
        TReportBand* b = DadosAdicionais;
        const int largInf = P ? 600 : 458;
        const int altoInf = c.ExpandirDadosAdicionaisAuto
                                ? std::max(P ? 84 : 120, int(std::ceil(LineHeight(FInf) * WrapText(FInf, Complementar.Quadro, largInf).size())))
                                : (P ? 84 : 120);
        const int alto = altoInf + 22;
        // A box that grows with its text keeps a short turned title, centred over its new height.
        const int y = Secao(b, QStringLiteral("DADOS ADICIONAIS"),
                            c.ExpandirDadosAdicionaisAuto ? QStringLiteral("DADOS\nADIC.") : QStringLiteral("DADOS\nADICIONAIS"), alto);
        const int meio = P ? Tit + 612 : 467;
        const int e = X0 + (P ? Tit : 0), d = X0 + (P ? Larg : 740);
        Retangulo(b, e, y, X0 + meio - e, alto);
        Texto(b, QStringLiteral("INFORMAÇÕES COMPLEMENTARES"), e + 2, y + 1, 300, FRotulo);
        auto* inf = b->AddLabel(Complementar.Quadro, e + 6, y + 14, largInf, altoInf);
        inf->Name = QStringLiteral("rlmDadosAdicionais");
        inf->Font = FInf;
        inf->WordWrap = true;
        inf->AutoHeight = true;
        Retangulo(b, X0 + meio, y, d - X0 - meio, alto);
        Texto(b, QStringLiteral("RESERVADO AO FISCO"), X0 + meio + 2, y + 1, 200, FRotulo);
        auto* fisco = b->AddLabel(n.protNFe->xMsg, X0 + meio + 6, y + 14, d - X0 - meio - 12, altoInf);
        fisco->Name = QStringLiteral("rlmDadosFisco");
        fisco->Font = FFisco;
        fisco->WordWrap = true;
        fisco->AutoHeight = true;
        Homologacao = Texto(b, QString(), e, y + alto / 2 - 12, d - e, Fonte(FRotulo.Name, 16, true), TReportAlignment::taCenter);
        Homologacao->Font.Color = CinzaMarca;
        if (n.ide->tpAmb == TDODaTipoAmbiente::taHomologacao) {
            Homologacao->Text = QStringLiteral("AMBIENTE DE HOMOLOGAÇÃO - NF-E SEM VALOR FISCAL");
        }
        if (NaoProtocolada) Homologacao->Text = QStringLiteral("NF-e NÃO PROTOCOLADA NA SEFAZ - SEM VALOR FISCAL");
        Homologacao->Visible = !Homologacao->Text.isEmpty();
        const int yRodape = y + alto + 1;
        if (!c.Usuario.isEmpty())
            Texto(b, QStringLiteral("DATA / HORA DA IMPRESSÃO: ") + QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) +
                         QStringLiteral(" - ") + c.Usuario,
                  e, yRodape, 360, FRotulo);
        if (!c.Sistema.isEmpty()) Texto(b, c.Sistema, d - 380, yRodape, 380, FRotulo, TReportAlignment::taRightJustify);
        b->Height = yRodape + Alto(FRotulo) + 1;
        b->BeforePrint = [this](TReportBand& band, bool& imprimir) {
            imprimir = R().PageNumber() == 1;
            (void)band;
        };
    }

    void MontarMarcaDagua()
    {
        const QString arquivo = C().MarcadAgua;
        if (arquivo.isEmpty() || !QFileInfo::exists(arquivo)) return;
        TReportBand* b = R().PageBand();
        MarcaDagua = b->Add<TReportImage>();
        if (!MarcaDagua->LoadFromFile(arquivo)) {
            MarcaDagua->Visible = false;
            return;
        }
        MarcaDagua->Scaled = true;
        MarcaDagua->Center = true;
        MarcaDagua->Width = 327;
        MarcaDagua->Height = 234;
        if (P) {
            // Centred over the item row, which starts right of the turned section titles.
            const int esquerda = X0 + Tit, largura = Larg - Tit;
            MarcaDagua->Left = largura / 2 + esquerda - 327 / 2;
            MarcaDagua->Top = 300;
        } else {
            MarcaDagua->Left = (740 - 327) / 2;
            MarcaDagua->Top = 560;
        }
    }
};

TMontagem::TMontagem(TfrlDANFeRL& form, bool paisagem) : D(std::make_unique<TDados>(form, paisagem)) {}
TMontagem::~TMontagem() = default;

void TMontagem::Preparar()
{
    if (D->Montado) return;
    D->Montar();
    D->Montado = true;
}

} // namespace doda::danfe_rl
