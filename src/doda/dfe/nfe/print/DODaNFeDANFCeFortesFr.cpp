#include "doda/dfe/nfe/print/DODaNFeDANFCeFortesFr.h"

#include "doda/common/DODaUtil.h"
#include "doda/dfe/base/DODaDFeFormatacao.h"
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/nfe/DODaNFe.h"
#include "doda/dfe/nfe/print/DODaDFeReportFortes.h"
#include "doda/dfe/nfe/print/DODaNFeDANFCeFortes.h"
#include "doda/dfe/nfe/print/DODaNFeDANFeRL.h"

#include <algorithm>
#include <cmath>

namespace doda {

using namespace platform::report;
using platform::Currency;

namespace {

// Receipt texts are drawn in the sans-serif family; sizes are given as font heights in pixels.
TReportFont Arial(double px, bool negrito = false, bool italico = false)
{
    TReportFont f;
    f.Name = TFonte::Familia(TNomeFonte::nfArial);
    f.Size = px * 0.75;
    f.Bold = negrito;
    f.Italic = italico;
    return f;
}

TReportLabel* Memo(TReportBand* banda, const QString& nome, const TReportFont& fonte,
                   TReportAlignment alinhamento = TReportAlignment::taCenter)
{
    auto* m = banda->Add<TReportLabel>();
    m->Name = nome;
    m->Font = fonte;
    m->Alignment = alinhamento;
    m->WordWrap = true;
    m->AutoHeight = true;
    m->Height = 1;
    return m;
}

int Altura(const TReportLabel* m, int largura)
{
    const int linhas = std::max<qsizetype>(1, WrapText(m->Font, m->Text, largura).size());
    return int(std::ceil(LineHeight(m->Font) * linhas));
}

// Places the visible memos one below the other from `topo`, each as wide as given and as high as
// its wrapped text; returns the bottom of the last one.
int Empilhar(const std::vector<TReportLabel*>& memos, int esquerda, int topo, int largura)
{
    int y = topo;
    for (TReportLabel* m : memos) {
        if (!m->Visible) continue;
        m->Left = esquerda;
        m->Top = y;
        m->Width = largura;
        m->Height = Altura(m, largura);
        y += m->Height;
    }
    return y;
}

// A title at the left and a value at the right on one line.
struct TLinhaValor {
    TReportLabel* Titulo;
    TReportLabel* Valor;
};

TLinhaValor LinhaValor(TReportBand* banda, const QString& titulo, const QString& nomeValor, const TReportFont& fonte)
{
    TLinhaValor l;
    l.Titulo = banda->AddLabel(titulo, 0, 0, 100, int(std::ceil(LineHeight(fonte))));
    l.Titulo->Font = fonte;
    l.Valor = banda->AddLabel(QString(), 0, 0, 100, l.Titulo->Height);
    l.Valor->Name = nomeValor;
    l.Valor->Font = fonte;
    l.Valor->Alignment = TReportAlignment::taRightJustify;
    return l;
}

void PosicionarLinha(TLinhaValor& l, int topo, int largura)
{
    l.Titulo->Top = l.Valor->Top = topo;
    l.Titulo->Left = 0;
    l.Titulo->Width = largura * 2 / 3;
    l.Valor->Left = largura / 3;
    l.Valor->Width = largura - largura / 3;
}

TReportCountDataSource* NovaFonte(std::unique_ptr<TReportCountDataSource>& dono, int registros)
{
    dono = std::make_unique<TReportCountDataSource>(registros);
    return dono.get();
}

bool Homologacao(const TNFe& nfe) { return nfe.ide->tpAmb == TDODaTipoAmbiente::taHomologacao; }
bool Normal(const TNFe& nfe) { return nfe.ide->tpEmis == TDODaTipoEmissao::teNormal; }
bool Modelo55(const TNFe& nfe) { return nfe.ide->mod == 55; }

QString Consumidor(const TDest& dest)
{
    const QString doc = dest.CNPJCPF.trimmed();
    if (doc.size() < 12) return QStringLiteral("CONSUMIDOR CPF: ") + FormatarCPF(doc);
    return QStringLiteral("CONSUMIDOR CNPJ: ") + FormatarCNPJ(doc);
}

QString EnderecoConsumidor(const TNFe& nfe)
{
    const TEnderDest& e = *nfe.dest->enderDest;
    QStringList partes;
    for (const QString& p : {e.xLgr, e.nro, e.xCpl, e.xBairro, e.xMun})
        if (!p.trimmed().isEmpty()) partes << p.trimmed();
    return partes.join(u' ');
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Controls of the sale receipt

struct TDODaNFeDANFCeFortesFr::TVenda {
    std::unique_ptr<TReportCountDataSource> FonteCabecalho, FonteItens, FontePagamentos;
    TReportSubDetail* rlbsCabecalho = nullptr;
    TReportSubDetail* rlsbDetItem = nullptr;
    TReportSubDetail* rlsbPagamentos = nullptr;

    TReportBand* rlbDadosCliche = nullptr;
    TReportImage* imgLogo = nullptr;
    TReportLabel *lNomeFantasia = nullptr, *lRazaoSocial = nullptr, *lEndereco = nullptr;
    bool LogoCarregado = false;

    TReportBand* rlbMsgDANFe = nullptr;
    TReportLabel* lMsgDANFCe = nullptr;
    TReportBand* rlbMsgContingencia = nullptr;
    TReportLabel* lMsgContingencia = nullptr;
    TReportBand* rlbLegenda = nullptr;
    TReportLabel* lLegendaItens = nullptr;

    TReportBand* rlbDetItem = nullptr;
    TReportLabel *mLinhaItem = nullptr, *mLinhaTotalItem = nullptr, *lTotalItem = nullptr;
    TReportBand *rlbDescItem = nullptr, *rlbFreteItem = nullptr, *rlbOutroItem = nullptr;
    TLinhaValor Desconto{}, DescValLiq{}, Frete{}, FreteValLiq{}, Outro{}, OutroValLiq{};
    TReportBand* rlbGap = nullptr;

    TReportBand *rlbTotal = nullptr, *rlbTotalDesconto = nullptr, *rlbTotalFrete = nullptr, *rlbTotalAcrescimo = nullptr,
                *rlbTotalCBS = nullptr, *rlbTotalIBS = nullptr, *rlbTotalIS = nullptr, *rlbTotalAPagar = nullptr,
                *rlbPagamentoTitulo = nullptr, *rlbPagamento = nullptr, *rlbTroco = nullptr;
    TLinhaValor QtdTotalItens{}, Total{}, TotalDesconto{}, TotalFrete{}, TotalAcrescimo{}, TotalCBS{}, TotalIBS{},
        TotalIS{}, TotalAPagar{}, PagamentoTitulo{}, Pagamento{}, Troco{};

    TReportBand* rlbChaveDeAcesso = nullptr;
    TReportLabel *lTitConsulteChave = nullptr, *lURLConsulta = nullptr, *lChaveDeAcesso = nullptr;
    TReportBand* rlbConsumidor = nullptr;
    TReportLabel *lConsumidor = nullptr, *lNomeConsumidor = nullptr, *lEnderecoConsumidor = nullptr,
                 *lNumeroSerie = nullptr, *lProtocolo = nullptr, *lDataAutorizacao = nullptr, *lContingencia = nullptr;
    TReportBand* rlbMensagemFiscal = nullptr;
    TReportLabel *lCancelada = nullptr, *lMensagemFiscal = nullptr;
    TReportBand* rlbQRCode = nullptr;
    TReportQRCode* imgQRCode = nullptr;
    TReportBand* rlbQRLateral = nullptr;
    TReportQRCode* imgQRCodeLateral = nullptr;
    TReportLabel *lConsumidor1 = nullptr, *lNomeConsumidor1 = nullptr, *lEnderecoConsumidor1 = nullptr,
                 *lNumeroSerie1 = nullptr, *lProtocolo1 = nullptr, *lDataAutorizacao1 = nullptr,
                 *lContingencia1 = nullptr, *lMensagemFiscal1 = nullptr;
    TReportBand* rlbRodape = nullptr;
    TReportLabel *lObservacoes = nullptr, *lTitLei12741 = nullptr, *lSistema = nullptr;
    int EspacoFinal = 0;

    QString QRCode;
};

struct TDODaNFeDANFCeFortesFr::TCancelamento {
    TReportBand* RLBand11 = nullptr;
    TReportLabel *lNomeFantasiaCanc = nullptr, *lRazaoSocialCanc = nullptr, *lEmitCNPJ_IE_IM_Camc = nullptr,
                 *lEnderecoCanc = nullptr;
    TReportBand* RLBand10 = nullptr;
    TReportBand* RLBand12 = nullptr;
    TReportBand* rlbMensagemContribuinteCanc = nullptr;
    TReportLabel *lTitContribuinte = nullptr, *lObservacoesCanc = nullptr;
    TReportBand* rlbConsumidorCanc = nullptr;
    TReportLabel *lTitConsumidor = nullptr, *lCPF_CNPJ_ID_Canc = nullptr, *lEnderecoConsumidorCanc = nullptr;
    TReportBand* rlbMensagemFiscalCanc = nullptr;
    TReportLabel *lMensagemFiscalCanc = nullptr, *lNumeroSerieCanc = nullptr, *lEmissaoViaCanc = nullptr,
                 *lTitConsulteChaveCanc = nullptr, *lTitChave = nullptr, *lChaveDeAcessoCanc = nullptr,
                 *lCanceladaCanc = nullptr, *rllFisco = nullptr;
    TReportBand* rlbRodapeCanc = nullptr;
    TReportLabel* lTitLeitor = nullptr;
    TReportQRCode* imgQRCodeCanc = nullptr;
    TReportLabel *lProtocoloCanc = nullptr, *lSistemaCanc = nullptr;
    int EspacoFinal = 0;
};

TDODaNFeDANFCeFortesFr::TDODaNFeDANFCeFortesFr(TDODaNFeDANFCeFortes& componente)
    : rlVenda(std::make_unique<TReport>()), rlCancelamento(std::make_unique<TReport>()), FComponente(componente),
      FVenda(std::make_unique<TVenda>()), FCanc(std::make_unique<TCancelamento>())
{
    MontarVenda();
    MontarCancelamento();
}

TDODaNFeDANFCeFortesFr::~TDODaNFeDANFCeFortesFr() = default;

const TNFe& TDODaNFeDANFCeFortesFr::NFe() const { return *FComponente.NFeAtual(); }

// ---------------------------------------------------------------------------------------------
// Texts

QString TDODaNFeDANFCeFortesFr::CompoeEndereco() const
{
    const TEmit& emit = *NFe().emit;
    const TenderEmit& e = *emit.enderEmit;
    QString r = e.xLgr;
    if (!e.nro.isEmpty()) r += QStringLiteral(", ") + e.nro;
    if (!e.xCpl.isEmpty()) r += u' ' + e.xCpl;
    if (!e.xBairro.isEmpty()) r += u' ' + e.xBairro;
    if (!e.xMun.isEmpty()) r += QStringLiteral(" - ") + e.xMun;
    if (!e.UF.isEmpty()) r += QStringLiteral(" - ") + e.UF;
    if (e.CEP > 0) r += u' ' + FormatarCEP(IntToStrZero(e.CEP, 8));
    if (!e.fone.isEmpty()) r += QStringLiteral(" Fone: ") + FormatarFone(e.fone);
    if (!emit.IE.isEmpty()) r += QStringLiteral(" I.E.: ") + emit.IE;
    return r;
}

QString TDODaNFeDANFCeFortesFr::AjustarDescricaoProduto(const QString& linha, int item)
{
    const QString descricao = NFe().det->GetItem(item)->prod->xProd.trimmed();
    const TReportLabel* memo = FVenda->mLinhaItem;
    const double limite = memo->Width - 40;
    QString resultado;
    // Grows the padded description until the line fills the memo; the blanks make each step
    // wider, so the loop ends (the bound keeps an absurd width from running on).
    for (int tamanho = 10; tamanho < 1000; ++tamanho) {
        resultado = linha;
        resultado.replace(QStringLiteral("[DesProd]"), PadRight(descricao, tamanho));
        if (TextWidth(memo->Font, resultado) >= limite) {
            if (tamanho < descricao.size()) {
                resultado = linha;
                resultado.replace(QStringLiteral("[DesProd]"), descricao);
            }
            return resultado;
        }
    }
    return resultado;
}

QString TDODaNFeDANFCeFortesFr::MontarLinhaItem(int item)
{
    const TProd& p = *NFe().det->GetItem(item)->prod;
    const QString linha = IntToStrZero(p.nItem, 3) + u' ' + FComponente.ManterCodigo(p.cEAN, p.cProd) +
                          QStringLiteral(" [DesProd] ") + FComponente.FormatarQuantidade(p.qCom.toDouble(), false) + u' ' +
                          p.uCom.trimmed() + QStringLiteral(" X ") + FComponente.FormatarValorUnitario(p.vUnCom) + u' ' +
                          FormatFloatBr(p.vProd);
    return AjustarDescricaoProduto(linha, item);
}

namespace {
QString SegundaLinha(TDODaNFeDANFCeFortes& c, const TProd& p)
{
    return QStringLiteral("| ") + c.FormatarQuantidade(p.qCom.toDouble(), false) + u'|' + p.uCom.trimmed() +
           QStringLiteral(" X ") + c.FormatarValorUnitario(p.vUnCom) + u'|';
}
} // namespace

QString TDODaNFeDANFCeFortesFr::MontarLinhaItemDuasLinhas(int item, QString& segundaLinha)
{
    const TProd& p = *NFe().det->GetItem(item)->prod;
    const QString linha =
        IntToStrZero(p.nItem, 3) + u' ' + FComponente.ManterCodigo(p.cEAN, p.cProd) + QStringLiteral(" [DesProd]");
    segundaLinha = SegundaLinha(FComponente, p);
    return AjustarDescricaoProduto(linha, item);
}

QString TDODaNFeDANFCeFortesFr::MontarLinhaItemPadrao(int item, QString& segundaLinha)
{
    const TProd& p = *NFe().det->GetItem(item)->prod;
    QString linha = IntToStrZero(p.nItem, 3) + u' ' + FComponente.ManterCodigo(p.cEAN, p.cProd) + u' ' + p.xProd.trimmed();
    const QString info = FComponente.ManterInfAdProd(NFe(), item);
    if (!info.trimmed().isEmpty()) linha += info;
    segundaLinha = SegundaLinha(FComponente, p);
    return linha;
}

QString TDODaNFeDANFCeFortesFr::TextoQRCode() const
{
    const QString qr = NFe().infNFeSupl->qrCode.trimmed();
    if (!qr.isEmpty()) return qr;
    if (!FComponente.DODaNFe()) throw EDODaNFeException(QStringLiteral("Componente DODaNFe não atribuído"));
    return FComponente.DODaNFe()->MontarQRCode(NFe());
}

QString TDODaNFeDANFCeFortesFr::TextoURLConsulta() const
{
    const QString url = NFe().infNFeSupl->urlChave;
    if (!url.isEmpty()) return url;
    if (!FComponente.DODaNFe()) return QString();
    return FComponente.DODaNFe()->URLConsultaPorChave(NFe().ide->cUF, NFe().ide->tpAmb, NFe().infNFe->versao);
}

QString TDODaNFeDANFCeFortesFr::TextoCopia() const
{
    if (!NFe().protNFe->nProt.isEmpty()) return QString();
    if (FComponente.ViaConsumidor) return QStringLiteral(" Via Consumidor");
    return Modelo55(NFe()) ? QStringLiteral(" Via do Estabelecimento") : QStringLiteral(" Via Empresa");
}

QString TDODaNFeDANFCeFortesFr::NumeroDocumento() const
{
    const int n = NFe().ide->nNF;
    return FComponente.FormatarNumeroDocumento ? IntToStrZero(n, 9) : QString::number(n);
}

// ---------------------------------------------------------------------------------------------
// The sale receipt

void TDODaNFeDANFCeFortesFr::MontarVenda()
{
    TVenda& v = *FVenda;
    TReport& r = *rlVenda;

    // Issuer, title, notices and the item legend: one record.
    v.rlbsCabecalho = r.AddSubDetail(NovaFonte(v.FonteCabecalho, 1));
    v.rlbDadosCliche = v.rlbsCabecalho->AddBand(TReportBandKind::btDetail, 0);
    v.imgLogo = v.rlbDadosCliche->Add<TReportImage>();
    v.imgLogo->Name = QStringLiteral("imgLogo");
    v.imgLogo->Stretch = true;
    v.lNomeFantasia = Memo(v.rlbDadosCliche, QStringLiteral("lNomeFantasia"), Arial(12, true));
    v.lRazaoSocial = Memo(v.rlbDadosCliche, QStringLiteral("lRazaoSocial"), Arial(9));
    v.lEndereco = Memo(v.rlbDadosCliche, QStringLiteral("lEndereco"), Arial(9));
    v.rlbDadosCliche->BeforePrint = [this](TReportBand& b, bool&) {
        TVenda& v = *FVenda;
        const int w = b.Width();
        int topo = 0, esquerda = 0;
        const TReportAlignment alinhamento =
            FComponente.ImprimeLogoLateral ? TReportAlignment::taLeftJustify : TReportAlignment::taCenter;
        v.imgLogo->Visible = v.LogoCarregado;
        if (v.LogoCarregado) {
            if (FComponente.ExpandeLogoMarca) {
                v.imgLogo->Width = std::min(w, v.imgLogo->Picture.width());
                v.imgLogo->Height = v.imgLogo->Picture.height() * v.imgLogo->Width / std::max(1, v.imgLogo->Picture.width());
            } else {
                v.imgLogo->Width = std::min(w, FComponente.TamanhoLogoWidth);
                v.imgLogo->Height = FComponente.TamanhoLogoHeight;
            }
            v.imgLogo->Top = 0;
            if (FComponente.ImprimeLogoLateral) {
                v.imgLogo->Left = 0;
                esquerda = v.imgLogo->Width + 4;
            } else {
                v.imgLogo->Left = (w - v.imgLogo->Width) / 2;
                topo = v.imgLogo->Height + 2;
            }
        }
        for (TReportLabel* m : {v.lNomeFantasia, v.lRazaoSocial, v.lEndereco}) m->Alignment = alinhamento;
        const int fim = Empilhar({v.lNomeFantasia, v.lRazaoSocial, v.lEndereco}, esquerda, topo, w - esquerda);
        b.Height = std::max(fim, v.imgLogo->Visible ? v.imgLogo->Bottom() : 0) + 2;
    };

    v.rlbMsgDANFe = v.rlbsCabecalho->AddBand(TReportBandKind::btDetail, 0);
    v.lMsgDANFCe = Memo(v.rlbMsgDANFe, QStringLiteral("lMsgDANFCe"), Arial(7, true));
    v.rlbMsgDANFe->BeforePrint = [this](TReportBand& b, bool&) {
        FVenda->lMsgDANFCe->Text = Modelo55(NFe()) ? QStringLiteral("DANFE Simplificado Tipo 2")
                                                   : QStringLiteral("DOCUMENTO AUXILIAR DA NOTA FISCAL DE CONSUMIDOR ELETRÔNICA");
        b.Height = Empilhar({FVenda->lMsgDANFCe}, 0, 1, b.Width()) + 1;
    };

    v.rlbMsgContingencia = v.rlbsCabecalho->AddBand(TReportBandKind::btDetail, 0);
    v.rlbMsgContingencia->Color = QColor(0xC0, 0xC0, 0xC0);
    v.lMsgContingencia = Memo(v.rlbMsgContingencia, QStringLiteral("lMsgContingencia"), Arial(9, true));
    v.rlbMsgContingencia->BeforePrint = [this](TReportBand& b, bool& imprimir) {
        const TNFe& nfe = NFe();
        imprimir = !Normal(nfe) || Homologacao(nfe);
        QStringList linhas;
        if (Homologacao(nfe)) linhas << QStringLiteral("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO") << QStringLiteral("SEM VALOR FISCAL");
        if (!Normal(nfe) && nfe.protNFe->nProt.isEmpty())
            linhas << QStringLiteral("EMITIDA EM CONTINGÊNCIA") << QStringLiteral("Pendente de Autorização");
        FVenda->lMsgContingencia->Text = linhas.join(u'\n');
        b.Height = Empilhar({FVenda->lMsgContingencia}, 0, 1, b.Width()) + 1;
    };

    v.rlbLegenda = v.rlbsCabecalho->AddBand(TReportBandKind::btDetail, 0);
    v.lLegendaItens = Memo(v.rlbLegenda, QStringLiteral("lLegendaItens"), Arial(9, true), TReportAlignment::taLeftJustify);
    v.rlbLegenda->BeforePrint = [this](TReportBand& b, bool& imprimir) {
        imprimir = !Resumido;
        TReportLabel* l = FVenda->lLegendaItens;
        l->Text = TDFeReportFortes::AjustarTextoLargura(QStringLiteral("#|Cód|Descrição|Qtd|Un|Vl Unit.|Vl Total"),
                                                         b.Width() - 10, l->Font);
        b.Height = Empilhar({l}, 0, 1, b.Width()) + 1;
    };

    // Items.
    v.rlsbDetItem = r.AddSubDetail(NovaFonte(v.FonteItens, 0));
    v.rlsbDetItem->BeforePrint = [this](TReportSubDetail& sd) {
        const int total = Resumido ? 0 : NFe().det->Count();
        sd.DataSource = NovaFonte(FVenda->FonteItens, total);
    };
    v.rlbDetItem = v.rlsbDetItem->AddBand(TReportBandKind::btDetail, 0);
    v.mLinhaItem = Memo(v.rlbDetItem, QStringLiteral("mLinhaItem"), TReportFont(), TReportAlignment::taLeftJustify);
    v.mLinhaTotalItem = Memo(v.rlbDetItem, QStringLiteral("mLinhaTotalItem"), TReportFont(), TReportAlignment::taLeftJustify);
    v.lTotalItem = v.rlbDetItem->AddLabel(QString(), 0, 0, 70);
    v.lTotalItem->Name = QStringLiteral("lTotalItem");
    v.lTotalItem->Alignment = TReportAlignment::taRightJustify;
    v.rlbDetItem->BeforePrint = [this](TReportBand& b, bool&) {
        TVenda& v = *FVenda;
        FItem = FVenda->FonteItens->RecNo() - 1;
        const TProd& p = *NFe().det->GetItem(FItem)->prod;
        QString segunda;
        if (FComponente.ImprimeEmUmaLinha()) v.mLinhaItem->Text = MontarLinhaItem(FItem);
        else if (FComponente.ImprimeEmDuasLinhas()) v.mLinhaItem->Text = MontarLinhaItemDuasLinhas(FItem, segunda);
        else v.mLinhaItem->Text = MontarLinhaItemPadrao(FItem, segunda);
        const int fim = Empilhar({v.mLinhaItem}, 0, 0, b.Width());
        if (!FComponente.ImprimeEmUmaLinha()) {
            v.mLinhaTotalItem->Text = TDFeReportFortes::AjustarTextoLargura(segunda, v.mLinhaTotalItem->Width - 10,
                                                                            v.mLinhaTotalItem->Font);
            Empilhar({v.mLinhaTotalItem}, 0, fim, v.mLinhaTotalItem->Width);
            v.lTotalItem->Text = FormatFloatBr(p.vProd);
            v.lTotalItem->Top = fim;
            v.lTotalItem->Height = v.mLinhaTotalItem->Height;
        }
        b.Height = std::max(fim, v.mLinhaTotalItem->Visible ? v.mLinhaTotalItem->Bottom() : 0);
    };

    auto ajuste = [this](TReportBand* banda, const QString& titulo, TLinhaValor& valor, TLinhaValor& liquido,
                         const QString& nomeValor, const QString& nomeLiquido) {
        valor = LinhaValor(banda, titulo, nomeValor, TReportFont());
        liquido = LinhaValor(banda, QStringLiteral("Valor Líquido"), nomeLiquido, TReportFont());
        (void)this;
    };
    v.rlbDescItem = v.rlsbDetItem->AddBand(TReportBandKind::btDetail, 0);
    ajuste(v.rlbDescItem, QStringLiteral("Desconto"), v.Desconto, v.DescValLiq, QStringLiteral("lDesconto"),
           QStringLiteral("lDescValLiq"));
    v.rlbFreteItem = v.rlsbDetItem->AddBand(TReportBandKind::btDetail, 0);
    ajuste(v.rlbFreteItem, QStringLiteral("Frete"), v.Frete, v.FreteValLiq, QStringLiteral("lFreteItem"),
           QStringLiteral("lFreteItemValLiq"));
    v.rlbOutroItem = v.rlsbDetItem->AddBand(TReportBandKind::btDetail, 0);
    ajuste(v.rlbOutroItem, QStringLiteral("Acréscimo"), v.Outro, v.OutroValLiq, QStringLiteral("lOutro"),
           QStringLiteral("lOutroValLiq"));

    // One adjustment line (value, and the net value when no later adjustment line follows).
    auto linhaAjuste = [this](TReportBand& b, bool& imprimir, TLinhaValor& valor, TLinhaValor& liquido, Currency quantia,
                              const QString& sinal, ValorItemSet ajustes, bool liquidoOculto) {
        imprimir = !Resumido && FComponente.ImprimeDescAcrescItem && quantia > Currency();
        if (!imprimir) return;
        const int w = b.Width();
        const int lh = valor.Titulo->Height;
        valor.Titulo->Font = valor.Valor->Font = liquido.Titulo->Font = liquido.Valor->Font = FComponente.FonteLinhaItem;
        PosicionarLinha(valor, 0, w);
        valor.Valor->Text = sinal + FormatFloatBr(quantia);
        liquido.Titulo->Visible = liquido.Valor->Visible = !liquidoOculto;
        PosicionarLinha(liquido, lh, w);
        liquido.Valor->Text = FormatFloatBr(FComponente.CalcularValorItem(NFe(), FItem, ajustes));
        b.Height = liquidoOculto ? lh : 2 * lh;
    };
    v.rlbDescItem->BeforePrint = [this, linhaAjuste](TReportBand& b, bool& imprimir) {
        const TProd& p = *NFe().det->GetItem(FItem)->prod;
        linhaAjuste(b, imprimir, FVenda->Desconto, FVenda->DescValLiq, FComponente.ManterDescontoItem(NFe(), FItem),
                    QStringLiteral("-"), viDesconto, p.vSeg + p.vFrete + p.vOutro > Currency());
    };
    v.rlbFreteItem->BeforePrint = [this, linhaAjuste](TReportBand& b, bool& imprimir) {
        const TProd& p = *NFe().det->GetItem(FItem)->prod;
        linhaAjuste(b, imprimir, FVenda->Frete, FVenda->FreteValLiq, p.vFrete, QStringLiteral("+"),
                    viFrete | viDesconto, p.vOutro + p.vSeg > Currency());
    };
    v.rlbOutroItem->BeforePrint = [this, linhaAjuste](TReportBand& b, bool& imprimir) {
        const TProd& p = *NFe().det->GetItem(FItem)->prod;
        linhaAjuste(b, imprimir, FVenda->Outro, FVenda->OutroValLiq, p.vOutro + p.vSeg, QStringLiteral("+"),
                    viFrete | viDesconto | viOutro, false);
    };
    v.rlbGap = v.rlsbDetItem->AddBand(TReportBandKind::btSummary, 2);
    v.rlbGap->AutoExpand = false;

    // Totals, payments and change. The totals print even for a document without payments.
    v.rlsbPagamentos = r.AddSubDetail(NovaFonte(v.FontePagamentos, 1));
    v.rlsbPagamentos->BeforePrint = [this](TReportSubDetail& sd) {
        sd.DataSource = NovaFonte(FVenda->FontePagamentos, std::max(1, NFe().pag->Count()));
    };
    auto total = [&](TReportBand*& banda, TLinhaValor& linha, const QString& titulo, const QString& nome, bool negrito) {
        banda = v.rlsbPagamentos->AddBand(TReportBandKind::btHeader, 0);
        linha = LinhaValor(banda, titulo, nome, Arial(9, negrito));
    };
    v.rlbTotal = v.rlsbPagamentos->AddBand(TReportBandKind::btHeader, 0);
    v.QtdTotalItens = LinhaValor(v.rlbTotal, QStringLiteral("QTD. TOTAL DE ITENS"), QStringLiteral("lQtdTotalItensVal"), Arial(9, true));
    v.Total = LinhaValor(v.rlbTotal, QStringLiteral("VALOR TOTAL R$"), QStringLiteral("lTotal"), Arial(9, true));
    total(v.rlbTotalDesconto, v.TotalDesconto, QStringLiteral("Descontos R$"), QStringLiteral("lTotalDesconto"), false);
    v.TotalDesconto.Valor->Font.Bold = true;
    total(v.rlbTotalFrete, v.TotalFrete, QStringLiteral("Frete R$"), QStringLiteral("lTotalFrete"), false);
    total(v.rlbTotalAcrescimo, v.TotalAcrescimo, QStringLiteral("Acréscimos R$"), QStringLiteral("lTotalAcrescimo"), false);
    total(v.rlbTotalCBS, v.TotalCBS, QStringLiteral("(+) CBS R$"), QStringLiteral("lTotalCBS"), false);
    total(v.rlbTotalIBS, v.TotalIBS, QStringLiteral("(+) IBS R$"), QStringLiteral("lTotalIBS"), false);
    total(v.rlbTotalIS, v.TotalIS, QStringLiteral("(+) IS R$"), QStringLiteral("lTotalIS"), false);
    total(v.rlbTotalAPagar, v.TotalAPagar, QStringLiteral("VALOR A PAGAR R$"), QStringLiteral("lTotalAPagar"), true);
    total(v.rlbPagamentoTitulo, v.PagamentoTitulo, QStringLiteral("FORMA DE PAGAMENTO"), QString(), false);
    v.PagamentoTitulo.Valor->Text = QStringLiteral("Valor Pago");
    v.rlbPagamento = v.rlsbPagamentos->AddBand(TReportBandKind::btDetail, 0);
    v.Pagamento = LinhaValor(v.rlbPagamento, QString(), QStringLiteral("lPagamento"), Arial(9));
    v.Pagamento.Titulo->Name = QStringLiteral("lMeioPagamento");
    v.rlbTroco = v.rlsbPagamentos->AddBand(TReportBandKind::btFooter, 0);
    v.Troco = LinhaValor(v.rlbTroco, QStringLiteral("Troco R$"), QStringLiteral("lTroco"), Arial(9));

    // Shows one total line when `mostrar`, with the value.
    auto linhaTotal = [](TReportBand& b, bool& imprimir, TLinhaValor& l, bool mostrar, const QString& valor) {
        imprimir = mostrar;
        PosicionarLinha(l, 0, b.Width());
        l.Valor->Text = valor;
        b.Height = l.Valor->Height;
    };
    v.rlbTotal->BeforePrint = [this](TReportBand& b, bool&) {
        TVenda& v = *FVenda;
        const TICMSTot& t = *NFe().total->ICMSTot;
        PosicionarLinha(v.QtdTotalItens, 0, b.Width());
        PosicionarLinha(v.Total, v.QtdTotalItens.Valor->Height, b.Width());
        v.QtdTotalItens.Valor->Text = IntToStrZero(NFe().det->Count(), 3);
        v.Total.Valor->Text = FormatFloatBr(t.vProd + NFe().total->ISSQNtot->vServ);
        b.Height = 2 * v.Total.Valor->Height;
    };
    v.rlbTotalDesconto->BeforePrint = [this, linhaTotal](TReportBand& b, bool& imprimir) {
        const Currency d = FComponente.ManterDescontoTotal(NFe());
        linhaTotal(b, imprimir, FVenda->TotalDesconto, d > Currency(), u'-' + FormatFloatBr(d));
    };
    v.rlbTotalFrete->BeforePrint = [this, linhaTotal](TReportBand& b, bool& imprimir) {
        const Currency f = NFe().total->ICMSTot->vFrete;
        linhaTotal(b, imprimir, FVenda->TotalFrete, f > Currency(), u'+' + FormatFloatBr(f));
    };
    v.rlbTotalAcrescimo->BeforePrint = [this, linhaTotal](TReportBand& b, bool& imprimir) {
        const Currency a = NFe().total->ICMSTot->vOutro + NFe().total->ICMSTot->vSeg;
        linhaTotal(b, imprimir, FVenda->TotalAcrescimo, a > Currency(), u'+' + FormatFloatBr(a));
    };
    v.rlbTotalCBS->BeforePrint = [this, linhaTotal](TReportBand& b, bool& imprimir) {
        linhaTotal(b, imprimir, FVenda->TotalCBS, Modelo55(NFe()), FormatFloatBr(NFe().total->IBSCBSTot->gCBS->vCBS));
    };
    v.rlbTotalIBS->BeforePrint = [this, linhaTotal](TReportBand& b, bool& imprimir) {
        linhaTotal(b, imprimir, FVenda->TotalIBS, Modelo55(NFe()), FormatFloatBr(NFe().total->IBSCBSTot->gIBS->vIBS));
    };
    v.rlbTotalIS->BeforePrint = [this, linhaTotal](TReportBand& b, bool& imprimir) {
        const double is = NFe().total->ISTot->vIS;
        linhaTotal(b, imprimir, FVenda->TotalIS, Modelo55(NFe()) && is > 0, FormatFloatBr(is));
    };
    v.rlbTotalAPagar->BeforePrint = [this, linhaTotal](TReportBand& b, bool& imprimir) {
        const TICMSTot& t = *NFe().total->ICMSTot;
        if (Modelo55(NFe())) {
            linhaTotal(b, imprimir, FVenda->TotalAPagar, true, FormatFloatBr(NFe().total->vNFTot));
            return;
        }
        linhaTotal(b, imprimir, FVenda->TotalAPagar, t.vFrete + t.vSeg + t.vOutro > Currency() || t.vDesc > Currency(),
                   FormatFloatBr(t.vNF));
    };
    v.rlbPagamentoTitulo->BeforePrint = [this, linhaTotal](TReportBand& b, bool& imprimir) {
        linhaTotal(b, imprimir, FVenda->PagamentoTitulo, NFe().pag->Count() > 0, QStringLiteral("Valor Pago"));
    };
    v.rlbPagamento->BeforePrint = [this, linhaTotal](TReportBand& b, bool& imprimir) {
        FPagamento = FVenda->FontePagamentos->RecNo() - 1;
        if (FPagamento >= NFe().pag->Count()) {
            imprimir = false;
            return;
        }
        const TpagCollectionItem& pag = *NFe().pag->GetItem(FPagamento);
        FVenda->Pagamento.Titulo->Text = FComponente.TextoDescricaoPagamento(pag);
        linhaTotal(b, imprimir, FVenda->Pagamento, true, FormatFloatBr(pag.vPag));
    };
    v.rlbTroco->BeforePrint = [this, linhaTotal](TReportBand& b, bool& imprimir) {
        Currency troco = NFe().pag->vTroco;
        if (troco == Currency()) troco = FComponente.vTroco;
        linhaTotal(b, imprimir, FVenda->Troco, troco > Currency(), FormatFloatBr(troco));
    };

    // Key, consumer, fiscal message, QR code and footer.
    v.rlbChaveDeAcesso = r.AddBand(TReportBandKind::btSummary, 0);
    v.lTitConsulteChave = Memo(v.rlbChaveDeAcesso, QStringLiteral("lTitConsulteChave"), Arial(9, true));
    v.lURLConsulta = Memo(v.rlbChaveDeAcesso, QStringLiteral("lURLConsulta"), Arial(13));
    v.lChaveDeAcesso = Memo(v.rlbChaveDeAcesso, QStringLiteral("lChaveDeAcesso"), Arial(9));

    v.rlbConsumidor = r.AddBand(TReportBandKind::btSummary, 0);
    v.lConsumidor = Memo(v.rlbConsumidor, QStringLiteral("lConsumidor"), Arial(9, true));
    v.lNomeConsumidor = Memo(v.rlbConsumidor, QStringLiteral("lNomeConsumidor"), Arial(9));
    v.lEnderecoConsumidor = Memo(v.rlbConsumidor, QStringLiteral("lEnderecoConsumidor"), Arial(9));
    v.lNumeroSerie = Memo(v.rlbConsumidor, QStringLiteral("lNumeroSerie"), Arial(9, true));
    v.lProtocolo = Memo(v.rlbConsumidor, QStringLiteral("lProtocolo"), Arial(9));
    v.lDataAutorizacao = Memo(v.rlbConsumidor, QStringLiteral("lDataAutorizacao"), Arial(9));
    v.lContingencia = Memo(v.rlbConsumidor, QStringLiteral("lContingencia"), Arial(9, true));

    v.rlbMensagemFiscal = r.AddBand(TReportBandKind::btSummary, 0);
    v.lCancelada = Memo(v.rlbMensagemFiscal, QStringLiteral("lCancelada"), Arial(12, true));
    v.lMensagemFiscal = Memo(v.rlbMensagemFiscal, QStringLiteral("lMensagemFiscal"), Arial(9));

    v.rlbQRCode = r.AddBand(TReportBandKind::btSummary, 0);
    v.imgQRCode = v.rlbQRCode->Add<TReportQRCode>();
    v.imgQRCode->Name = QStringLiteral("imgQRCode");
    v.imgQRCode->Height = 137;

    v.rlbQRLateral = r.AddBand(TReportBandKind::btSummary, 0);
    v.imgQRCodeLateral = v.rlbQRLateral->Add<TReportQRCode>();
    v.imgQRCodeLateral->Name = QStringLiteral("imgQRCodeLateral");
    v.imgQRCodeLateral->Width = v.imgQRCodeLateral->Height = 137;
    const TReportFont f8 = Arial(8);
    v.lConsumidor1 = Memo(v.rlbQRLateral, QStringLiteral("lConsumidor1"), Arial(8, true), TReportAlignment::taLeftJustify);
    v.lNomeConsumidor1 = Memo(v.rlbQRLateral, QStringLiteral("lNomeConsumidor1"), f8, TReportAlignment::taLeftJustify);
    v.lEnderecoConsumidor1 = Memo(v.rlbQRLateral, QStringLiteral("lEnderecoConsumidor1"), f8, TReportAlignment::taLeftJustify);
    v.lNumeroSerie1 = Memo(v.rlbQRLateral, QStringLiteral("lNumeroSerie1"), Arial(8, true), TReportAlignment::taLeftJustify);
    v.lProtocolo1 = Memo(v.rlbQRLateral, QStringLiteral("lProtocolo1"), f8, TReportAlignment::taLeftJustify);
    v.lDataAutorizacao1 = Memo(v.rlbQRLateral, QStringLiteral("lDataAutorizacao1"), f8, TReportAlignment::taLeftJustify);
    v.lContingencia1 = Memo(v.rlbQRLateral, QStringLiteral("lContingencia1"), Arial(8, true), TReportAlignment::taLeftJustify);
    v.lMensagemFiscal1 = Memo(v.rlbQRLateral, QStringLiteral("lMensagemFiscal1"), f8, TReportAlignment::taLeftJustify);

    v.rlbRodape = r.AddBand(TReportBandKind::btSummary, 0);
    v.lObservacoes = Memo(v.rlbRodape, QStringLiteral("lObservacoes"), Arial(8), TReportAlignment::taLeftJustify);
    v.lTitLei12741 = Memo(v.rlbRodape, QStringLiteral("lTitLei12741"), Arial(8));
    v.lSistema = Memo(v.rlbRodape, QStringLiteral("lSistema"), Arial(8, true, true), TReportAlignment::taRightJustify);

    r.BeforePrint = [this](TReport& rel, bool&) {
        TVenda& v = *FVenda;
        const TNFe& nfe = NFe();
        const int w = rel.ClientWidth();
        FItem = FPagamento = 0;
        v.EspacoFinal = FComponente.EspacoFinal;
        for (TReportBand* b : {v.rlbDetItem, v.rlbDescItem, v.rlbFreteItem, v.rlbOutroItem})
            for (const auto& c : b->Controls()) c->Font = FComponente.FonteLinhaItem;
        v.mLinhaItem->Width = w;
        v.lTotalItem->Left = w - v.lTotalItem->Width;
        v.mLinhaTotalItem->Width = w - v.lTotalItem->Width;
        v.mLinhaTotalItem->Visible = v.lTotalItem->Visible = !FComponente.ImprimeEmUmaLinha();

        const TEmit& emit = *nfe.emit;
        v.lNomeFantasia->Visible = FComponente.ImprimeNomeFantasia;
        v.lNomeFantasia->Text = emit.xFant;
        v.lRazaoSocial->Text = QStringLiteral("CNPJ: ") + FormatarCNPJ(emit.CNPJCPF) + u' ' + emit.xNome;
        v.lEndereco->Text = CompoeEndereco();
        v.LogoCarregado = TDFeReportFortes::LerLogo(*v.imgLogo, FComponente.Logo);

        v.QRCode = TextoQRCode();
        const bool lateral = FComponente.ImprimeQRCodeLateral;
        v.rlbConsumidor->Visible = v.rlbQRCode->Visible = !lateral;
        v.rlbQRLateral->Visible = lateral;
        (lateral ? v.imgQRCodeLateral : v.imgQRCode)->Text = v.QRCode;

        TReportLabel* consumidor = lateral ? v.lConsumidor1 : v.lConsumidor;
        TReportLabel* nome = lateral ? v.lNomeConsumidor1 : v.lNomeConsumidor;
        TReportLabel* endereco = lateral ? v.lEnderecoConsumidor1 : v.lEnderecoConsumidor;
        TReportLabel* protocolo = lateral ? v.lProtocolo1 : v.lProtocolo;
        TReportLabel* data = lateral ? v.lDataAutorizacao1 : v.lDataAutorizacao;
        const TDest& dest = *nfe.dest;
        nome->Text.clear();
        if (dest.idEstrangeiro.isEmpty() && dest.CNPJCPF.isEmpty()) {
            consumidor->Text = QStringLiteral("CONSUMIDOR NÃO IDENTIFICADO");
            nome->Visible = false;
        } else {
            consumidor->Text = dest.idEstrangeiro.isEmpty() ? Consumidor(dest)
                                                            : QStringLiteral("CONSUMIDOR Id. Estrangeiro: ") + dest.idEstrangeiro;
            nome->Text = dest.xNome;
            nome->Visible = !dest.xNome.trimmed().isEmpty();
        }
        endereco->Text = EnderecoConsumidor(nfe);
        endereco->Visible = !endereco->Text.trimmed().isEmpty();
        const TProcDFe& prot = *nfe.protNFe;
        if (prot.nProt.trimmed().isEmpty()) {
            protocolo->Text.clear();
            data->Text.clear();
            protocolo->Visible = data->Visible = false;
        } else {
            protocolo->Visible = true;
            protocolo->Text = QStringLiteral("Protocolo de Autorização: ") + prot.nProt;
            data->Visible = prot.dhRecbto.isValid();
            data->Text = QStringLiteral("Data de Autorização ") + FormatDateTimeBr(prot.dhRecbto);
        }
        PreencherChaveDeAcesso(w);
    };

    // The key, consumer and fiscal-message bands: their texts are filled before the report runs
    // (PreencherChaveDeAcesso); here they are stacked.
    v.rlbChaveDeAcesso->BeforePrint = [this](TReportBand& b, bool&) {
        TVenda& v = *FVenda;
        b.Height = Empilhar({v.lTitConsulteChave, v.lURLConsulta, v.lChaveDeAcesso}, 0, 2, b.Width()) + 2;
    };
    v.rlbConsumidor->BeforePrint = [this](TReportBand& b, bool&) {
        TVenda& v = *FVenda;
        b.Height = Empilhar({v.lConsumidor, v.lNomeConsumidor, v.lEnderecoConsumidor, v.lNumeroSerie, v.lProtocolo,
                             v.lDataAutorizacao, v.lContingencia},
                            0, 2, b.Width()) + 2;
    };
    v.rlbMensagemFiscal->BeforePrint = [this](TReportBand& b, bool&) {
        TVenda& v = *FVenda;
        b.Height = Empilhar({v.lCancelada, v.lMensagemFiscal}, 0, 0, b.Width()) + 2;
    };

    v.rlbQRCode->BeforePrint = [this](TReportBand& b, bool&) {
        FVenda->imgQRCode->Width = b.Width();
        b.Height = FVenda->imgQRCode->Height + 4;
    };
    v.rlbQRLateral->BeforePrint = [this](TReportBand& b, bool& imprimir) {
        TVenda& v = *FVenda;
        (void)imprimir;
        const int painel = 144;
        v.imgQRCodeLateral->Left = 0;
        v.imgQRCodeLateral->Top = 2;
        v.imgQRCodeLateral->Width = std::min(painel, v.imgQRCodeLateral->Height);
        const int fim = Empilhar({v.lConsumidor1, v.lNomeConsumidor1, v.lEnderecoConsumidor1, v.lNumeroSerie1, v.lProtocolo1,
                                  v.lDataAutorizacao1, v.lContingencia1, v.lMensagemFiscal1},
                                 painel, 2, b.Width() - painel);
        b.Height = std::max(fim, v.imgQRCodeLateral->Bottom()) + 2;
    };

    v.rlbRodape->BeforePrint = [this](TReportBand& b, bool&) {
        TVenda& v = *FVenda;
        const TNFe& nfe = NFe();
        const TICMSTot& t = *nfe.total->ICMSTot;
        QString lei;
        const Currency partes = FComponente.vTribFed + FComponente.vTribEst + FComponente.vTribMun;
        if (FComponente.ImprimeTributos == TdfeTributos::trbSeparadamente && partes > Currency())
            lei = QStringLiteral("Tributos Incidentes Lei Federal 12.741/12 - Total R$ %1 Federal R$ %2 Estadual R$ %3 Municipal R$ %4")
                      .arg(FormatFloatBr(partes), FormatFloatBr(FComponente.vTribFed), FormatFloatBr(FComponente.vTribEst),
                           FormatFloatBr(FComponente.vTribMun));
        else if (FComponente.ImprimeTributos != TdfeTributos::trbNenhum && t.vTotTrib > Currency())
            lei = QStringLiteral("Tributos Totais Incidentes(Lei Federal 12.741/12): R$ %1").arg(FormatFloatBr(t.vTotTrib));
        v.lTitLei12741->Text = lei;
        v.lTitLei12741->Visible = !lei.isEmpty();

        const QString quebra = FComponente.GetQuebraDeLinha();
        QStringList obs;
        if (FComponente.ImprimeInfContr)
            for (int i = 0; i < nfe.infAdic->obsCont->Count(); ++i) {
                const auto& o = *nfe.infAdic->obsCont->GetItem(i);
                obs << QString(o.xCampo + QStringLiteral(": ") + o.xTexto).replace(quebra, QStringLiteral("\r"));
            }
        if (!nfe.infAdic->infCpl.isEmpty()) obs << QString(nfe.infAdic->infCpl).replace(quebra, QStringLiteral("\r"));
        const TEntrega& ent = *nfe.entrega;
        if (!ent.xLgr.trimmed().isEmpty()) {
            obs << QStringLiteral("INFORMAÇÕES SOBRE A ENTREGA");
            if (!ent.xNome.isEmpty()) obs << ent.xNome;
            QStringList partesEnd;
            for (const QString& p : {ent.xLgr, ent.nro, ent.xCpl, ent.xBairro, ent.xMun, ent.UF})
                if (!p.trimmed().isEmpty()) partesEnd << p.trimmed();
            obs << partesEnd.join(u' ');
        }
        v.lObservacoes->Text = obs.join(u'\n');
        v.lObservacoes->Visible = !obs.isEmpty();
        if (!FComponente.Sistema.isEmpty()) v.lSistema->Text = FComponente.Sistema + QString(8, u' ');
        v.lSistema->Visible = !v.lSistema->Text.trimmed().isEmpty();
        const int fim = Empilhar({v.lObservacoes, v.lTitLei12741, v.lSistema}, 0, 2, b.Width());
        b.Height = fim + std::max(0, v.EspacoFinal);
    };
}

void TDODaNFeDANFCeFortesFr::PreencherChaveDeAcesso(int largura)
{
    TVenda& v = *FVenda;
    const TNFe& nfe = NFe();
    const TProcDFe& prot = *nfe.protNFe;
    const bool lateral = FComponente.ImprimeQRCodeLateral;
    const QString prefixo = Modelo55(nfe) ? QStringLiteral("NF-e nº ") : QStringLiteral("NFC-e nº ");
    TReportLabel* contingencia = lateral ? v.lContingencia1 : v.lContingencia;
    TReportLabel* mensagem = lateral ? v.lMensagemFiscal1 : v.lMensagemFiscal;
    v.lContingencia->Visible = v.lMensagemFiscal->Visible = false;
    QStringList msg;
    if (Homologacao(nfe)) msg << QStringLiteral("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO") << QStringLiteral("SEM VALOR FISCAL");
    if (!prot.xMsg.isEmpty()) msg << prot.xMsg;
    mensagem->Text = msg.join(u'\n');
    contingencia->Text = !Normal(nfe) && prot.nProt.isEmpty() ? QStringLiteral("EMITIDA EM CONTINGÊNCIA\nPendente de Autorização")
                                                             : QString();
    contingencia->Visible = !contingencia->Text.trimmed().isEmpty();
    mensagem->Visible = !mensagem->Text.trimmed().isEmpty();
    const QString serie = QStringLiteral("Série ") + IntToStrZero(nfe.ide->serie, 3);
    const QString emissao = FormatDateTimeBr(nfe.ide->dEmi);
    if (lateral)
        v.lNumeroSerie1->Text = prefixo + NumeroDocumento() + QStringLiteral(" \n") + serie + QStringLiteral(" \n") + emissao +
                                u'\n' + TextoCopia().trimmed();
    else
        v.lNumeroSerie->Text = prefixo + NumeroDocumento() + u' ' + serie + u' ' + emissao + TextoCopia();

    v.lTitConsulteChave->Text = QStringLiteral("Consulte pela Chave de Acesso em");
    v.lURLConsulta->Text = TextoURLConsulta();
    v.lURLConsulta->Width = largura;
    v.lURLConsulta->Font = Arial(13);
    TDFeReportFortes::AjustarTamanhoFonte(*v.lURLConsulta, 5);
    v.lChaveDeAcesso->Font.Color = Qt::black;
    v.lChaveDeAcesso->Text = FormatarChaveEmBlocos(ChaveSemPrefixo(nfe.infNFe->Id));
    if (Normal(nfe) && prot.cStat == 0) {
        v.lChaveDeAcesso->Text =
            Modelo55(nfe) ? QStringLiteral("NF-E NÃO ENVIADA PARA SEFAZ") : QStringLiteral("NFC-E NÃO ENVIADA PARA SEFAZ");
        v.lChaveDeAcesso->Font.Color = Qt::red;
    }
    v.lCancelada->Visible = FComponente.Cancelada;
    v.lCancelada->Text = Modelo55(nfe) ? QStringLiteral("NF-e CANCELADA") : QStringLiteral("NFC-e CANCELADA");
}

// ---------------------------------------------------------------------------------------------
// The cancellation receipt

void TDODaNFeDANFCeFortesFr::MontarCancelamento()
{
    TCancelamento& c = *FCanc;
    TReport& r = *rlCancelamento;
    auto linha = [](TReportBand* b) {
        auto* d = b->Add<TReportDraw>();
        d->Kind = TReportDrawKind::dkLine;
        d->Height = 3;
        return d;
    };
    auto larguraLinhas = [](TReportBand& b, int topo) {
        for (const auto& ctl : b.Controls())
            if (auto* d = dynamic_cast<TReportDraw*>(ctl.get())) {
                d->Width = b.Width();
                d->Top = topo;
            }
    };

    c.RLBand11 = r.AddBand(TReportBandKind::btDetail, 0);
    c.lNomeFantasiaCanc = Memo(c.RLBand11, QStringLiteral("lNomeFantasiaCanc"), Arial(15, true));
    c.lRazaoSocialCanc = Memo(c.RLBand11, QStringLiteral("lRazaoSocialCanc"), Arial(9));
    c.lEmitCNPJ_IE_IM_Camc = Memo(c.RLBand11, QStringLiteral("lEmitCNPJ_IE_IM_Camc"), Arial(9));
    c.lEnderecoCanc = Memo(c.RLBand11, QStringLiteral("lEnderecoCanc"), Arial(9));
    linha(c.RLBand11);
    c.RLBand11->BeforePrint = [this, larguraLinhas](TReportBand& b, bool&) {
        TCancelamento& c = *FCanc;
        const int fim = Empilhar({c.lNomeFantasiaCanc, c.lRazaoSocialCanc, c.lEmitCNPJ_IE_IM_Camc, c.lEnderecoCanc}, 0, 0, b.Width());
        larguraLinhas(b, fim);
        b.Height = fim + 4;
    };

    c.RLBand10 = r.AddBand(TReportBandKind::btDetail, 0);
    auto* t1 = Memo(c.RLBand10, QString(), Arial(11, true));
    t1->Text = QStringLiteral("DANFE NFC-e - Documento Auxiliar");
    auto* t2 = Memo(c.RLBand10, QString(), Arial(11, true));
    t2->Text = QStringLiteral("da Nota Fiscal Eletrônica para Consumidor Final");
    auto* t3 = Memo(c.RLBand10, QString(), Arial(11, true));
    t3->Text = QStringLiteral("DOCUMENTO CANCELADO");
    c.RLBand10->BeforePrint = [t1, t2, t3](TReportBand& b, bool&) { b.Height = Empilhar({t1, t2, t3}, 0, 0, b.Width()) + 2; };

    c.RLBand12 = r.AddBand(TReportBandKind::btDetail, 4);
    linha(c.RLBand12);
    c.RLBand12->BeforePrint = [this, larguraLinhas](TReportBand& b, bool& imprimir) {
        imprimir = !Resumido;
        larguraLinhas(b, 0);
    };

    c.rlbMensagemContribuinteCanc = r.AddBand(TReportBandKind::btSummary, 0);
    linha(c.rlbMensagemContribuinteCanc);
    c.lTitContribuinte = Memo(c.rlbMensagemContribuinteCanc, QString(), Arial(8, true));
    c.lTitContribuinte->Text = QStringLiteral("AREA DE MENSAGEM DE INTERESSE DO CONTRIBUINTE");
    c.lObservacoesCanc = Memo(c.rlbMensagemContribuinteCanc, QStringLiteral("lObservacoesCanc"), Arial(8),
                              TReportAlignment::taLeftJustify);
    c.rlbMensagemContribuinteCanc->BeforePrint = [this, larguraLinhas](TReportBand& b, bool& imprimir) {
        const QString infCpl = NFe().infAdic->infCpl;
        imprimir = !infCpl.isEmpty();
        if (!imprimir) return;
        FCanc->lObservacoesCanc->Text = QString(infCpl).replace(FComponente.GetQuebraDeLinha(), QStringLiteral("\r"));
        larguraLinhas(b, 0);
        b.Height = Empilhar({FCanc->lTitContribuinte, FCanc->lObservacoesCanc}, 0, 4, b.Width()) + 2;
    };

    c.rlbConsumidorCanc = r.AddBand(TReportBandKind::btSummary, 0);
    linha(c.rlbConsumidorCanc);
    c.lTitConsumidor = Memo(c.rlbConsumidorCanc, QString(), Arial(9, true));
    c.lTitConsumidor->Text = QStringLiteral("CONSUMIDOR");
    c.lCPF_CNPJ_ID_Canc = Memo(c.rlbConsumidorCanc, QStringLiteral("lCPF_CNPJ_ID_Canc"), Arial(9));
    c.lEnderecoConsumidorCanc = Memo(c.rlbConsumidorCanc, QStringLiteral("lEnderecoConsumidorCanc"), Arial(9));
    c.rlbConsumidorCanc->BeforePrint = [this, larguraLinhas](TReportBand& b, bool&) {
        const TDest& d = *NFe().dest;
        QString texto;
        if (d.idEstrangeiro.isEmpty() && d.CNPJCPF.isEmpty()) texto = QStringLiteral("CONSUMIDOR NÃO IDENTIFICADO");
        else if (!d.idEstrangeiro.isEmpty())
            texto = QStringLiteral("CONSUMIDOR ID Estrangeiro: ") + d.idEstrangeiro + u' ' + d.xNome;
        else texto = Consumidor(d) + u' ' + d.xNome;
        FCanc->lCPF_CNPJ_ID_Canc->Text = texto;
        FCanc->lEnderecoConsumidorCanc->Text = EnderecoConsumidor(NFe());
        larguraLinhas(b, 0);
        b.Height = Empilhar({FCanc->lTitConsumidor, FCanc->lCPF_CNPJ_ID_Canc, FCanc->lEnderecoConsumidorCanc}, 0, 4, b.Width()) + 2;
    };

    c.rlbMensagemFiscalCanc = r.AddBand(TReportBandKind::btSummary, 0);
    linha(c.rlbMensagemFiscalCanc);
    c.lMensagemFiscalCanc = Memo(c.rlbMensagemFiscalCanc, QStringLiteral("lMensagemFiscalCanc"), Arial(8, true));
    c.lNumeroSerieCanc = Memo(c.rlbMensagemFiscalCanc, QStringLiteral("lNumeroSerieCanc"), Arial(9));
    c.lEmissaoViaCanc = Memo(c.rlbMensagemFiscalCanc, QStringLiteral("lEmissaoViaCanc"), Arial(9));
    c.lTitConsulteChaveCanc = Memo(c.rlbMensagemFiscalCanc, QStringLiteral("lTitConsulteChaveCanc"), Arial(9));
    c.lTitChave = Memo(c.rlbMensagemFiscalCanc, QString(), Arial(9, true));
    c.lTitChave->Text = QStringLiteral("CHAVE DE ACESSO");
    c.lChaveDeAcessoCanc = Memo(c.rlbMensagemFiscalCanc, QStringLiteral("lChaveDeAcessoCanc"), Arial(9));
    c.lCanceladaCanc = Memo(c.rlbMensagemFiscalCanc, QStringLiteral("lCanceladaCanc"), Arial(12, true));
    c.rllFisco = Memo(c.rlbMensagemFiscalCanc, QStringLiteral("rllFisco"), Arial(9));
    c.rlbMensagemFiscalCanc->BeforePrint = [this, larguraLinhas](TReportBand& b, bool&) {
        TCancelamento& c = *FCanc;
        const TNFe& nfe = NFe();
        c.lMensagemFiscalCanc->Text = Homologacao(nfe) ? QStringLiteral("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL")
                                      : !Normal(nfe)   ? QStringLiteral("EMITIDA EM CONTINGÊNCIA")
                                                       : QString();
        c.lMensagemFiscalCanc->Visible = !c.lMensagemFiscalCanc->Text.isEmpty();
        c.lNumeroSerieCanc->Text = QStringLiteral("Número ") + NumeroDocumento() + QStringLiteral(" - Série ") +
                                   IntToStrZero(nfe.ide->serie, 3);
        c.lEmissaoViaCanc->Text = QStringLiteral("Emissão ") + FormatDateTimeBr(nfe.ide->dEmi) + QStringLiteral(" - Via ") +
                                  (FComponente.ViaConsumidor ? QStringLiteral("Consumidor") : QStringLiteral("Estabelecimento"));
        c.lTitConsulteChaveCanc->Text = QStringLiteral("Consulte pela Chave de Acesso em ") + TextoURLConsulta();
        c.lTitConsulteChaveCanc->Width = b.Width();
        TDFeReportFortes::AjustarTamanhoFonte(*c.lTitConsulteChaveCanc, 5);
        c.lChaveDeAcessoCanc->Font.Color = Qt::black;
        c.lChaveDeAcessoCanc->Text = FormatarChaveEmBlocos(ChaveSemPrefixo(nfe.infNFe->Id));
        if (nfe.protNFe->cStat == 0) {
            c.lChaveDeAcessoCanc->Text = QStringLiteral("NFC-E NÃO ENVIADA PARA SEFAZ");
            c.lChaveDeAcessoCanc->Font.Color = Qt::red;
        }
        c.lCanceladaCanc->Text = FComponente.Cancelada ? QStringLiteral("NFC-e CANCELADA") : QString();
        c.lCanceladaCanc->Visible = FComponente.Cancelada;
        c.rllFisco->Text = nfe.protNFe->xMsg;
        c.rllFisco->Visible = !c.rllFisco->Text.isEmpty();
        larguraLinhas(b, 0);
        const int meio = Empilhar({c.lMensagemFiscalCanc, c.lNumeroSerieCanc, c.lEmissaoViaCanc}, 0, 4, b.Width());
        b.Height = Empilhar({c.lTitConsulteChaveCanc, c.lTitChave, c.lChaveDeAcessoCanc, c.lCanceladaCanc, c.rllFisco}, 0,
                            meio + 4, b.Width()) + 2;
    };

    c.rlbRodapeCanc = r.AddBand(TReportBandKind::btSummary, 0);
    linha(c.rlbRodapeCanc);
    c.lTitLeitor = Memo(c.rlbRodapeCanc, QString(), Arial(9));
    c.lTitLeitor->Text = QStringLiteral("Consulta via leitor de QR Code");
    c.imgQRCodeCanc = c.rlbRodapeCanc->Add<TReportQRCode>();
    c.imgQRCodeCanc->Name = QStringLiteral("imgQRCodeCanc");
    c.imgQRCodeCanc->Height = 137;
    c.lProtocoloCanc = Memo(c.rlbRodapeCanc, QStringLiteral("lProtocoloCanc"), Arial(8, true));
    c.lSistemaCanc = Memo(c.rlbRodapeCanc, QStringLiteral("lSistemaCanc"), Arial(8, true, true), TReportAlignment::taRightJustify);
    c.rlbRodapeCanc->BeforePrint = [this, larguraLinhas](TReportBand& b, bool&) {
        TCancelamento& c = *FCanc;
        larguraLinhas(b, 0);
        if (!FComponente.Sistema.isEmpty()) c.lSistemaCanc->Text = FComponente.Sistema + QString(8, u' ');
        c.lSistemaCanc->Visible = !c.lSistemaCanc->Text.trimmed().isEmpty();
        int y = Empilhar({c.lTitLeitor}, 0, 4, b.Width());
        c.imgQRCodeCanc->Top = y;
        c.imgQRCodeCanc->Left = 0;
        c.imgQRCodeCanc->Width = b.Width();
        y = Empilhar({c.lProtocoloCanc, c.lSistemaCanc}, 0, c.imgQRCodeCanc->Bottom() + 2, b.Width());
        b.Height = y + std::max(0, c.EspacoFinal);
    };

    r.BeforePrint = [this](TReport&, bool&) {
        TCancelamento& c = *FCanc;
        const TNFe& nfe = NFe();
        const TEmit& emit = *nfe.emit;
        FItem = FPagamento = 0;
        c.EspacoFinal = FComponente.EspacoFinal;
        c.lNomeFantasiaCanc->Text = emit.xFant;
        c.lNomeFantasiaCanc->Visible = !emit.xFant.isEmpty();
        c.lRazaoSocialCanc->Text = emit.xNome;
        QString doc = QStringLiteral("CNPJ:") + emit.CNPJCPF;
        if (!emit.IE.isEmpty()) doc += QStringLiteral(" IE:") + emit.IE;
        if (!emit.IM.isEmpty()) doc += QStringLiteral(" IM:") + emit.IM;
        c.lEmitCNPJ_IE_IM_Camc->Text = doc;
        c.lEnderecoCanc->Text = CompoeEndereco();
        c.imgQRCodeCanc->Text = TextoQRCode();
        const TProcDFe& prot = *nfe.protNFe;
        c.lProtocoloCanc->Text = QStringLiteral("Protocolo de Autorização: ") + prot.nProt + u' ' + FormatDateTimeBr(prot.dhRecbto);
    };
}

} // namespace doda
