#include "doda/banking/boleto/DODaBoletoFCForm.h"

#include "doda/banking/boleto/DODaBancoClass.h"
#include "doda/banking/boleto/DODaBoleto.h"
#include "doda/banking/boleto/DODaBoletoLayouts.h"
#include "doda/banking/boleto/DODaBoletoMensagens.h"
#include "doda/banking/boleto/DODaBoletoUtil.h"
#include "doda/common/DODaUtil.h"
#include "platform/base/FormatSettings.h"
#include "platform/report/Report.h"

#include <QFileInfo>

#include <map>
#include <vector>

namespace doda {

using namespace platform::report;
namespace bl = boleto_layout;

namespace {

const platform::TFormatSettings& BoletoFCFormBr()
{
    static const platform::TFormatSettings fs = platform::TFormatSettings::Brazilian();
    return fs;
}

QString BoletoFCFormData(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

QString Valor(const QString& mascara, platform::Currency v) { return platform::FormatFloat(mascara, v.toDouble(), BoletoFCFormBr()); }

QString ValorPositivo(platform::Currency v)
{
    return v > platform::Currency() ? Valor(QStringLiteral("#,##0.00"), v) : QString();
}

// CPF or CNPJ formatted by the count of its characters (a CNPJ may hold letters).
QString DocumentoFormatado(const QString& doc)
{
    const QString limpo = OnlyAlphaNum(doc);
    if (limpo.isEmpty()) return QString();
    if (limpo.size() <= 11) return DODaBoletoUtil::FormatarCPF(limpo);
    return DODaBoletoUtil::FormatarCNPJ(limpo);
}

QString EnderecoR17(const QString& rua, const QString& num, const QString& complemento, const QString& bairro,
                    const QString& cidade, const QString& uf, const QString& cep)
{
    return rua + u' ' + num + u' ' + complemento + QStringLiteral(" - ") + bairro + QStringLiteral(", ") + cidade +
           QStringLiteral(" / ") + uf + QStringLiteral(" - ") + cep;
}

// Which report serves a layout and which of its bands print.
struct TDefRelatorio {
    QString Titulo;
    TReportPaperSize Papel = TReportPaperSize::psA4;
    TReportOrientation Orientacao = TReportOrientation::poPortrait;
    double Largura = 210, Altura = 297; // custom paper, millimetres
    double Esq = 4, Topo = 5, Dir = 3, Base = 5;
    bool MargensDoMotor = true;
    QStringList Bandas;
    QStringList BandasNoRodape;
    QString BandaPagina; // components drawn on the page itself
};

TDefRelatorio Definicao(TDODaBolLayOut layout)
{
    using L = TDODaBolLayOut;
    TDefRelatorio d;
    switch (layout) {
    case L::lPadrao:
    case L::lFatura:
        d.Titulo = QStringLiteral("LayoutBoleto");
        d.Bandas = {QStringLiteral("RLBand1"), QStringLiteral("RLBand2")};
        break;
    case L::lPadraoEntrega:
        d.Titulo = QStringLiteral("LayoutBoleto");
        d.Bandas = {QStringLiteral("RLBand4"), QStringLiteral("RLBand1"), QStringLiteral("RLBand2")};
        break;
    case L::lPadraoEntrega2:
        d.Titulo = QStringLiteral("LayoutBoleto");
        d.Bandas = {QStringLiteral("rlbndComprovanteEntrega2"), QStringLiteral("RLBand1"), QStringLiteral("RLBand2")};
        break;
    case L::lPadraoPIX:
        d.Titulo = QStringLiteral("LayoutBoleto");
        d.Bandas = {QStringLiteral("RLBandPix"), QStringLiteral("RLBand1"), QStringLiteral("RLBand2")};
        break;
    case L::lCarne:
        d.Titulo = QStringLiteral("BoletoCarne");
        d.Esq = 5, d.Topo = 2, d.Dir = 5, d.Base = 0;
        d.Bandas = {QStringLiteral("RLBand3")};
        break;
    case L::lReciboTopo:
        d.Titulo = QStringLiteral("BoletoReciboTopo");
        d.MargensDoMotor = false;
        d.Bandas = {QStringLiteral("RLBand5"), QStringLiteral("RLBand9")};
        d.BandaPagina = QStringLiteral("RLBand9");
        break;
    case L::lFaturaDetal:
        d.Titulo = QStringLiteral("LayoutFaturaDetal");
        d.Bandas = {QStringLiteral("RLBandReciboPagDetal"), QStringLiteral("RLBandDetalhamento"), QStringLiteral("RLBand6"),
                    QStringLiteral("RLBand8"), QStringLiteral("rlVerso")};
        d.BandasNoRodape = {QStringLiteral("RLBand6"), QStringLiteral("RLBand8")};
        break;
    case L::lTermica80mm:
        d.Titulo = QStringLiteral("LayoutTermica");
        d.Papel = TReportPaperSize::psCustom;
        d.Orientacao = TReportOrientation::poLandscape;
        d.Largura = 80, d.Altura = 270;
        d.Esq = 2, d.Topo = 2, d.Dir = 2, d.Base = 0;
        d.Bandas = {QStringLiteral("RLBand7")};
        d.BandaPagina = QStringLiteral("RLBand7");
        break;
    case L::lPrestaServicos:
        d.Titulo = QStringLiteral("LayoutServicos");
        d.Bandas = {QStringLiteral("RLBandServicosTopo"), QStringLiteral("RLBandTituloServicos")};
        d.BandasNoRodape = {QStringLiteral("RLBandTituloServicos")};
        break;
    case L::lCarneA5:
        d.Titulo = QStringLiteral("LayoutCarneA5");
        d.Papel = TReportPaperSize::psA5;
        d.Orientacao = TReportOrientation::poLandscape;
        d.Bandas = {QStringLiteral("RLBandCarneA5Topo")};
        break;
    }
    return d;
}

} // namespace

struct TDODaBoletoFCForm::TPrivado {
    TDODaBoletoFCClass& Motor;
    explicit TPrivado(TDODaBoletoFCClass& motor) : Motor(motor) {}

    struct TItem {
        const bl::TComponente* Def;
        TReportControl* Controle;
    };
    std::map<QString, std::vector<TItem>> ItensDaBanda;
    std::unique_ptr<TReportCountDataSource> Fonte;
    TReportBand* Verso = nullptr;
    bool BandaPix = false;
    double Escala = 1;

    // What a slip prints, computed once per slip.
    struct TDados {
        int Indice = -1;
        QString Barras, Linha, NossoNumero, AgenciaCodigo, Carteira, Emv;
        QStringList Instrucoes;
    } Atual;

    TDODaBoleto& Boleto() const { return *Motor.DODaBoleto(); }
    int IndiceAtual() const
    {
        if (Motor.IndiceTituloIndividual >= 0) return Motor.IndiceTituloIndividual;
        return std::max(0, Fonte->RecNo() - 1);
    }
    TDODaTitulo& Titulo() const { return Boleto().ListadeBoletos(IndiceAtual()); }

    void Calcular();
    void Preencher(const QString& banda, TReportBand& b);
    QString Especial(const QString& nome, TDODaTitulo& t, const TDODaBoletoFCForm& form) const;
    TDODaBoletoFCForm* Form = nullptr;
};

TDODaBoletoFCForm::TDODaBoletoFCForm(TDODaBoletoFCClass& engine) : d(std::make_unique<TPrivado>(engine))
{
    d->Form = this;
}

TDODaBoletoFCForm::~TDODaBoletoFCForm() = default;

QStringList TDODaBoletoFCForm::Instrucoes(const TDODaTitulo& titulo)
{
    QStringList linhas = titulo.Mensagem;
    AdicionarMensagensPadroes(*titulo.DODaBoleto(), titulo, linhas);
    return linhas;
}

void TDODaBoletoFCForm::TPrivado::Calcular()
{
    const int indice = IndiceAtual();
    if (Atual.Indice == indice) return;
    TDODaTitulo& t = Titulo();
    TDODaBanco& banco = Boleto().Banco();
    TDados dados;
    dados.Indice = indice;
    dados.NossoNumero = banco.NossoNumeroFormatado(t);
    dados.AgenciaCodigo = banco.AgenciaCodigoCedenteFormatado(t);
    dados.Carteira = banco.CarteiraFormatada(t);
    dados.Barras = banco.CodigoBarras44(t);
    dados.Linha = banco.LinhaDigitavel(dados.Barras, t);
    dados.Emv = t.QrCode().emv.trimmed();
    dados.Instrucoes = Instrucoes(t);
    Atual = std::move(dados);
}

QString TDODaBoletoFCForm::Regra(const QString& r, TDODaTitulo& t) const
{
    TDODaBoleto& boleto = *t.DODaBoleto();
    TDODaBanco& banco = boleto.Banco();
    TDODaCedente& ced = boleto.Cedente();
    const TDODaSacado& sac = t.Sacado();
    const TDODaSacadoAvalista& av = sac.SacadoAvalista();
    const bool avalista = !av.NomeAvalista.trimmed().isEmpty();
    const QString sp(QStringLiteral(" "));
    if (r == u"R1") {
        const int dv = banco.Digito();
        return IntToStrZero(banco.Numero(), 3) + u'-' + (dv > 9 ? QStringLiteral("X") : QString::number(dv));
    }
    if (r == u"R2") return t.LocalPagamento;
    // A zero due date prints nothing, also where the layout would print the zero day.
    if (r == u"R3" || r == u"R3z") return BoletoFCFormData(t.Vencimento());
    if (r == u"R4")
        return ced.Nome + QStringLiteral(" - ") +
               (ced.TipoInscricao == TDODaPessoaCedente::pFisica ? QStringLiteral("CPF: ") : QStringLiteral("CNPJ: ")) +
               ced.CNPJCPF();
    if (r == u"R4u") return ced.Nome.toUpper();
    if (r == u"R5") return banco.AgenciaCodigoCedenteFormatado(t);
    if (r == u"R6") return BoletoFCFormData(t.DataDocumento);
    if (r == u"R7") return t.NumeroDocumento;
    if (r == u"R8") return t.EspecieDoc;
    if (r == u"R9") return d->Motor.TextoAceite(t);
    if (r == u"R9s") return t.Aceite == TDODaAceiteTitulo::atSim ? QStringLiteral("S") : QStringLiteral("N");
    if (r == u"R10") {
        const QDate p = t.DataProcessamento.date();
        return BoletoFCFormData(p.isValid() ? p : boleto.Agora().date());
    }
    if (r == u"R10z") return BoletoFCFormData(t.DataProcessamento.date());
    if (r == u"R11") return banco.NossoNumeroFormatado(t);
    if (r == u"R12") return t.UsoBanco;
    if (r == u"R13") return banco.CarteiraFormatada(t);
    if (r == u"R13r") return t.Carteira();
    if (r == u"R13m") {
        QString c = t.Carteira();
        if (banco.Numero() == 1 && !ced.Modalidade.trimmed().isEmpty())
            c += u'/' + QString::number(DODaBoletoUtil::StrToIntDef(ced.Modalidade.trimmed(), 0));
        return c;
    }
    if (r == u"R14") return t.EspecieMod.trimmed().isEmpty() ? QStringLiteral("R$") : t.EspecieMod;
    if (r == u"R14f") return QStringLiteral("R$");
    if (r == u"R15" || r == u"R15g") return ValorPositivo(t.ValorDocumento());
    if (r == u"R15z" || r == u"R15gz") return Valor(QStringLiteral("#,##0.00"), t.ValorDocumento());
    if (r == u"R15r" || r == u"R15p") return Valor(QStringLiteral("R$ #,##0.00"), t.ValorDocumento());
    if (r == u"R16") return sac.NomeSacado;
    if (r == u"R17") return EnderecoR17(sac.Logradouro, sac.Numero, sac.Complemento, sac.Bairro, sac.Cidade, sac.UF, sac.CEP);
    if (r == u"R17b")
        return sac.Logradouro + u',' + sac.Numero + QStringLiteral(", ") + sac.Complemento + QStringLiteral(", ") + sac.Bairro +
               QStringLiteral(", ") + sac.Cidade + QStringLiteral("- ") + sac.UF + QStringLiteral("- ") + sac.CEP;
    if (r == u"R17c") return sac.Logradouro + sp + sac.Numero + sp + sac.Complemento + sp + sac.Bairro;
    if (r == u"R17d") return sac.CEP + sp + sac.Cidade + sp + sac.UF;
    if (r == u"R17e") return sac.Logradouro + sp + sac.Numero + sac.Complemento;
    if (r == u"R17f")
        return QStringLiteral("CEP: ") + sac.CEP + QStringLiteral(", ") + sac.Bairro + QStringLiteral(", ") + sac.Cidade + sp + sac.UF;
    if (r == u"R17g")
        return sac.Logradouro + sp + sac.Numero + sac.Complemento + QStringLiteral("  CEP: ") + sac.CEP + QStringLiteral(", ") +
               sac.Bairro + QStringLiteral(", ") + sac.Cidade + sp + sac.UF;
    if (r == u"R17h")
        return QStringLiteral("CEP: ") + sac.CEP + QStringLiteral(", ") + sac.Bairro + QStringLiteral(", ") + sac.Cidade +
               QStringLiteral(" - ") + sac.UF;
    if (r == u"R18") return DocumentoFormatado(sac.CNPJCPF);
    if (r == u"R18p") return QStringLiteral("CPF/CNPJ: ") + DocumentoFormatado(sac.CNPJCPF);
    if (r == u"R18n")
        return sac.NomeSacado + QStringLiteral("  ") +
               (sac.Pessoa == TDODaPessoa::pJuridica ? QStringLiteral("CNPJ: ") : QStringLiteral("CPF: ")) +
               DocumentoFormatado(sac.CNPJCPF);
    if (r == u"R19") {
        if (!avalista) return QString();
        const QString tipo = av.Pessoa == TDODaPessoa::pFisica     ? QStringLiteral("CPF: ")
                             : av.Pessoa == TDODaPessoa::pJuridica ? QStringLiteral("CNPJ: ")
                                                                   : QStringLiteral("DOC.: ");
        return av.NomeAvalista + QStringLiteral(" - ") + tipo + sp + DocumentoFormatado(av.CNPJCPF);
    }
    if (r == u"R20")
        return avalista ? EnderecoR17(av.Logradouro, av.Numero, av.Complemento, av.Bairro, av.Cidade, av.UF, av.CEP) : QString();
    if (r == u"R20n") return sac.NomeSacadorAvalista();
    if (r == u"R21") return Instrucoes(t).join(u'\n');
    if (r == u"R22") return banco.OrientacoesBanco().join(u'\n');
    if (r == u"R23a")
        return ced.Logradouro + u',' + ced.NumeroRes + sp + (ced.Complemento.isEmpty() ? QString() : ced.Complemento + sp) +
               ced.Bairro + QStringLiteral(", ") + ced.Cidade + u'/' + ced.UF + sp + ced.CEP + QStringLiteral(" Fone: ") + ced.Telefone;
    if (r == u"R23b")
        return ced.Logradouro + sp + ced.NumeroRes + sp + ced.Complemento + sp + ced.Bairro + sp + ced.Cidade + sp + ced.UF + sp + ced.CEP;
    if (r == u"R23c")
        return ced.Logradouro + sp + ced.NumeroRes + sp + ced.Complemento + QStringLiteral("  CEP: ") + ced.CEP +
               QStringLiteral(",  ") + ced.Bairro + QStringLiteral(", ") + ced.Cidade + sp + ced.UF;
    if (r == u"R23d")
        return ced.Logradouro + sp + ced.NumeroRes + sp + ced.Complemento + QStringLiteral(" CEP: ") + ced.CEP + QStringLiteral(", ") +
               ced.Bairro + QStringLiteral(", ") + ced.Cidade + sp + ced.UF;
    if (r == u"R23e") return ced.Logradouro + sp + ced.NumeroRes + ced.Complemento;
    if (r == u"R23f")
        return QStringLiteral("CEP: ") + ced.CEP + QStringLiteral(", ") + ced.Bairro + QStringLiteral(", ") + ced.Cidade +
               QStringLiteral(" - ") + ced.UF;
    if (r == u"R24") return banco.CodigoBarras44(t);
    if (r == u"R25") return banco.LinhaDigitavel(banco.CodigoBarras44(t), t);
    if (r == u"R26") return t.QrCode().emv.trimmed();
    if (r == u"R27") return banco.CIP;
    if (r == u"R28") return d->Motor.SoftwareHouse;
    if (r == u"R29") return IntToStrZero(t.Parcela, 3) + QStringLiteral(" /");
    if (r == u"R29t") return IntToStrZero(t.TotalParcelas, 3);
    return QString();
}

QString TDODaBoletoFCForm::TPrivado::Especial(const QString& nome, TDODaTitulo& t, const TDODaBoletoFCForm& form) const
{
    TDODaCedente& ced = Boleto().Cedente();
    const TDODaSacado& sac = t.Sacado();
    const QString sp(QStringLiteral(" "));
    auto R = [&](const char* r) { return form.Regra(QString::fromLatin1(r), t); };
    const QString tipoCed =
        ced.TipoInscricao == TDODaPessoaCedente::pFisica ? QStringLiteral("CPF: ") : QStringLiteral("CNPJ: ");
    if (nome == u"rlmCedente5")
        return R("R4") + u'\n' + ced.Logradouro + sp + ced.NumeroRes + QStringLiteral(" - ") + ced.Complemento + sp + ced.Bairro +
               QStringLiteral(", ") + ced.Cidade + QStringLiteral(" / ") + ced.UF + QStringLiteral(" - ") + ced.CEP;
    if (nome == u"rlmPagador5")
        return sac.NomeSacado + QStringLiteral(" - ") + (sac.CNPJCPF.size() < 12 ? QStringLiteral("CPF: ") : QStringLiteral("CNPJ: ")) +
               R("R18") + u'\n' + R("R17");
    if (nome == u"txtCNPJCedentePix") return ced.CNPJCPF();
    if (nome == u"mmoCopiaeCola") return Atual.Emv;
    if (nome == u"memoEndCedenteCarne")
        return QStringLiteral("Beneficiário: ") + ced.Nome + QStringLiteral(" - ") + R("R23b") + sp + tipoCed + ced.CNPJCPF();
    if (nome == u"mmNomeSacadorAval4")
        return sac.SacadoAvalista().NomeAvalista.trimmed().isEmpty() ? QString() : R("R19") + sp + R("R20");
    if (nome == u"txtNomeSacadoCarne") return QStringLiteral("Pagador: ") + sac.NomeSacado;
    if (nome == u"txtCompetenciaTopDet") return t.Competencia;
    if (nome == u"txtDetalhamento" || nome == u"txtDetalhamentoServicos") return t.Detalhamento.join(u'\n');
    if (nome == u"txtEndCedenteRecPagDet") return R("R23c");
    if (nome == u"txtEmpNome" || nome == u"txtEmpNome2") return ced.FantasiaCedente;
    if (nome == u"txtDestinatarioEndereco") return sac.Logradouro + QStringLiteral("  ") + sac.Numero + QStringLiteral("  ") + sac.Complemento;
    if (nome == u"txtDestinatarioBairro") return sac.Bairro;
    if (nome == u"txtDestinatarioCidade") return sac.Cidade + sp + sac.UF;
    if (nome == u"txtDestinatarioCEP") return sac.CEP;
    if (nome == u"txtRemententeNome") return ced.FantasiaCedente + QStringLiteral("  ") + ced.Telefone;
    if (nome == u"txtRemetenteEndereco") return ced.Logradouro + sp + ced.NumeroRes + sp + ced.Complemento;
    if (nome == u"txtRemetenteBairro") return ced.Bairro;
    if (nome == u"txtRemetenteCidade") return ced.Cidade + sp + ced.UF;
    if (nome == u"txtRemetenteCep") return ced.CEP;
    if (nome == u"txtDescontoTopServicos") return ValorPositivo(t.ValorDesconto);
    if (nome == u"txtInstrucoesServicos") {
        QStringList linhas = Atual.Instrucoes;
        for (const QString& i : {t.Instrucao1, t.Instrucao2, t.Instrucao3})
            if (!i.isEmpty()) linhas << i;
        return linhas.join(u'\n');
    }
    if (nome == u"lTerMemoCedente") return R("R4") + sp + R("R23b");
    return QString();
}

void TDODaBoletoFCForm::TPrivado::Preencher(const QString& banda, TReportBand&)
{
    Calcular();
    TDODaTitulo& t = Titulo();
    TDODaBanco& banco = Boleto().Banco();
    const TDODaTipoCobranca cob = banco.TipoCobranca();
    const bool cip = cob == TDODaTipoCobranca::cobBradesco || cob == TDODaTipoCobranca::cobBradescoSICOOB;
    const bool orientacoes = !banco.OrientacoesBanco().isEmpty();
    if (banda == u"RLBandReciboPagDetal" && Verso) Verso->Visible = t.ImprimirVerso;
    for (TItem& item : ItensDaBanda[banda]) {
        const bl::TComponente& def = *item.Def;
        TReportControl& c = *item.Controle;
        if (def.Flags & bl::flCIP) c.Visible = cip;
        if (def.Flags & bl::flOrientacoes) c.Visible = orientacoes;
        const QString conteudo = QString::fromUtf8(def.Conteudo);
        if (conteudo.startsWith(u'=') || conteudo == u"*corte") continue;
        if (def.Tipo == 'H' || def.Tipo == 'V' || def.Tipo == 'R') continue;
        if (conteudo == u"R24") {
            c.Text = Atual.Barras;
        } else if (conteudo == u"R26") {
            c.Text = Atual.Emv;
            c.Visible = !Atual.Emv.isEmpty() && !((def.Flags & bl::flSemBandaPix) && BandaPix);
        } else if (conteudo == u"R31") {
            auto& img = static_cast<TReportImage&>(c);
            img.Picture = QImage();
            Motor.CarregarLogo(img.Picture, banco.Numero());
        } else if (conteudo == u"R30") {
            auto& img = static_cast<TReportImage&>(c);
            QString arquivo;
            img.Picture = QImage();
            if (t.CarregaLogoEmp(arquivo)) img.LoadFromFile(arquivo);
        } else if (conteudo == u"R21") {
            c.Text = Atual.Instrucoes.join(u'\n');
        } else if (conteudo == u"R25") {
            c.Text = Atual.Linha;
        } else if (conteudo.startsWith(u'*')) {
            const QString nome = QString::fromUtf8(def.Nome);
            c.Text = Especial(nome, t, *Form);
            if (nome == u"mmoCopiaeCola") c.Visible = !Atual.Emv.isEmpty();
            if (nome == u"txtEndCedenteRecPagDet") c.Font.Size = (c.Text.size() < 74 ? 9 : 8) * Escala;
        } else if (!conteudo.isEmpty()) {
            c.Text = Form->Regra(conteudo, t);
        } else {
            c.Text.clear();
        }
    }
}

std::unique_ptr<TReport> TDODaBoletoFCForm::CriarRelatorio()
{
    TDODaBoletoFCClass& motor = d->Motor;
    TDODaBoleto& boleto = *motor.DODaBoleto();
    const TDefRelatorio def = Definicao(motor.LayOut);
    d->BandaPix = motor.LayOut == TDODaBolLayOut::lPadraoPIX;
    d->Escala = motor.AlterarEscalaPadrao && motor.NovaEscala > 0 ? motor.NovaEscala / 96.0 : 1.0;
    const double k = d->Escala;
    auto esc = [k](int v) { return int(std::lround(v * k)); };

    auto rel = std::make_unique<TReport>();
    rel->Title = def.Titulo;
    rel->PageSetup.PaperSize = def.Papel;
    rel->PageSetup.Orientation = def.Orientacao;
    rel->PageSetup.PaperWidth = def.Largura;
    rel->PageSetup.PaperHeight = def.Altura;
    if (def.MargensDoMotor) {
        rel->Margins.LeftMargin = motor.MargemEsquerda;
        rel->Margins.TopMargin = motor.MargemSuperior;
        rel->Margins.RightMargin = motor.MargemDireita;
        rel->Margins.BottomMargin = motor.MargemInferior;
    } else {
        rel->Margins = TReportMargins{def.Esq, def.Topo, def.Dir, def.Base};
    }
    const int total = motor.IndiceTituloIndividual >= 0 ? 1 : boleto.ListadeBoletosCount();
    d->Fonte = std::make_unique<TReportCountDataSource>(total);
    rel->DataSource = d->Fonte.get();
    d->Atual = {};
    d->ItensDaBanda.clear();
    d->Verso = nullptr;

    auto criarControle = [&](TReportBand& band, const bl::TComponente& c, int alturaBanda) -> TReportControl* {
        // components the design leaves below the band's end never show
        if (alturaBanda > 0 && c.Y >= alturaBanda) return nullptr;
        TReportControl* ctl = nullptr;
        const QString conteudo = QString::fromUtf8(c.Conteudo);
        switch (c.Tipo) {
        case 'H':
        case 'V':
        case 'R': {
            auto* dr = band.Add<TReportDraw>();
            dr->Kind = c.Tipo == 'H' ? TReportDrawKind::dkLine : c.Tipo == 'V' ? TReportDrawKind::dkVertLine : TReportDrawKind::dkRectangle;
            dr->PenStyle = (c.Flags & bl::flPontilhado) ? Qt::DotLine : Qt::SolidLine;
            dr->PenWidth = 1;
            ctl = dr;
            ctl->Left = esc(c.X), ctl->Top = esc(c.Y);
            ctl->Width = esc(c.Tipo == 'V' ? 1 : c.Largura);
            ctl->Height = esc(c.Tipo == 'H' ? 1 : c.Altura);
            break;
        }
        case 'P':
            if (conteudo == u"R26") {
                auto* qr = band.Add<TReportQRCode>();
                ctl = qr;
                ctl->Visible = false;
            } else {
                auto* img = band.Add<TReportImage>();
                img->Scaled = (c.Flags & bl::flEscalado) != 0;
                img->Center = (c.Flags & bl::flCentrado) != 0;
                ctl = img;
            }
            break;
        case 'B': {
            auto* bc = band.Add<TReportBarcode>();
            bc->Kind = TReportBarcodeKind::bcInterleaved2of5;
            bc->ShowText = false;
            ctl = bc;
            break;
        }
        default: {
            auto* lb = band.Add<TReportLabel>();
            lb->WordWrap = c.Tipo == 'M' && !(c.Flags & bl::flSemQuebra);
            if (c.Tipo == '9') lb->Angle = 90;
            const QString estilo = QString::fromLatin1(c.Estilo);
            lb->Font.Name = estilo.contains(u'm') ? QStringLiteral("Liberation Mono") : QStringLiteral("Liberation Sans");
            lb->Font.Bold = estilo.contains(u'b') || estilo.contains(u'k');
            lb->Font.Size = (c.Fonte < 0 ? -c.Fonte : (c.Fonte > 0 ? c.Fonte : 11) * 0.75) * k;
            lb->Alignment = c.Alinhamento == 'R'   ? TReportAlignment::taRightJustify
                            : c.Alinhamento == 'C' ? TReportAlignment::taCenter
                                                   : TReportAlignment::taLeftJustify;
            if (c.Flags & bl::flCentroVertical) lb->Layout = TReportLayout::tlCenter;
            if (c.Flags & bl::flOpaco) lb->Color = Qt::white;
            if (conteudo.startsWith(u'=')) lb->Text = conteudo.mid(1);
            if (conteudo == u"*corte") {
                lb->Text = QString(QChar(0x2702));
                lb->Font.Name = QStringLiteral("DejaVu Sans");
            }
            if (conteudo == u"R28") lb->Text = motor.SoftwareHouse;
            ctl = lb;
            break;
        }
        }
        if (c.Tipo != 'H' && c.Tipo != 'V' && c.Tipo != 'R') {
            ctl->Left = esc(c.X), ctl->Top = esc(c.Y), ctl->Width = esc(c.Largura), ctl->Height = esc(c.Altura);
        }
        if (c.Tipo == 'B') {
            // quiet zones of 1 mm (5 mm on the left where the layout says so) inside the box
            const double esq = ((c.Flags & bl::flMargem5mm) ? 5 : 1) * PixelsPerMM * k;
            const double dir = 1 * PixelsPerMM * k;
            ctl->Left = int(std::lround(c.X * k + esq));
            ctl->Width = int(std::lround(c.Largura * k - esq - dir));
        }
        if (conteudo == u"R26") {
            // a little white around the symbol for the readers
            ctl->Left += 2, ctl->Top += 2, ctl->Width -= 4, ctl->Height -= 4;
        }
        ctl->Name = QString::fromUtf8(c.Nome);
        if (c.Flags & bl::flOculto) ctl->Visible = false;
        return ctl;
    };

    // The bands at the foot of the page go down as one block, in their order.
    TReportBand* rodape = nullptr;
    int alturaRodape = 0;
    for (const QString& nomeBanda : def.Bandas) {
        const bl::TBanda* bd = nullptr;
        for (int i = 0; i < bl::QtdBandas; ++i)
            if (nomeBanda == QLatin1String(bl::Bandas[i].Nome)) bd = &bl::Bandas[i];
        if (!bd) continue;
        const bool noRodape = def.BandasNoRodape.contains(nomeBanda);
        TReportBand* band = nullptr;
        int deslocamento = 0;
        if (noRodape && rodape) {
            band = rodape;
            deslocamento = alturaRodape;
            alturaRodape += esc(bd->Altura);
            band->Height = alturaRodape;
        } else {
            band = rel->AddBand(TReportBandKind::btDetail, esc(bd->Altura));
            band->Name = nomeBanda;
            band->AutoExpand = false;
            band->AlignToBottom = noRodape;
            if (noRodape) rodape = band, alturaRodape = esc(bd->Altura);
        }
        if (nomeBanda == u"rlVerso") {
            d->Verso = band;
            band->Visible = false;
        }
        auto& itens = d->ItensDaBanda[nomeBanda];
        for (int i = 0; i < bl::QtdComponentes; ++i) {
            const bl::TComponente& c = bl::Componentes[i];
            if (c.NaPagina || nomeBanda != QLatin1String(c.Banda)) continue;
            if (TReportControl* ctl = criarControle(*band, c, bd->Altura)) {
                ctl->Top += deslocamento;
                itens.push_back({&c, ctl});
            }
        }
        TPrivado* p = d.get();
        auto anterior = band->BeforePrint;
        band->BeforePrint = [p, nomeBanda, anterior](TReportBand& b, bool& imprimir) {
            if (anterior) anterior(b, imprimir);
            p->Preencher(nomeBanda, b);
        };
    }
    if (!def.BandaPagina.isEmpty()) {
        TReportBand* pagina = rel->PageBand();
        for (int i = 0; i < bl::QtdComponentes; ++i) {
            const bl::TComponente& c = bl::Componentes[i];
            if (c.NaPagina && def.BandaPagina == QLatin1String(c.Banda)) criarControle(*pagina, c, 0);
        }
    }
    return rel;
}

} // namespace doda
