#include "DODaBancoCresol.h"
#include "DODaBancoApoio.h"

#include "doda/banking/boleto/DODaBoleto.h"
#include "doda/banking/boleto/EDODaBoleto.h"
#include "platform/base/Exceptions.h"

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::Literals::StringLiterals;
using T = TDODaTipoOcorrencia;
using apoio::DataDe;

namespace {

QString DigitoDesconto(TDODaTipoDesconto tipo)
{
    return QString::number(static_cast<int>(tipo));
}

} // namespace

TDODaBancoCresol::TDODaBancoCresol(TDODaBanco* AOwner) : TDODaBancoCresolSCRS(AOwner)
{
    Nome = u"Cresol"_s;
    Numero = 133;
    Digito = 3;
    CodigosMoraAceitos = u"012"_s;
    NumeroCorrespondente = 0;
    LayoutVersaoArquivo = 84;
    LayoutVersaoLote = 42;
}

QString TDODaBancoCresol::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return titulo.NossoNumero() + u'-' + CalcularDigitoNossoNumero(titulo);
}

QString TDODaBancoCresol::CodigoMulta(const TDODaTitulo& titulo)
{
    return titulo.PercentualMulta > 0 ? u"2"_s : u"1"_s;
}

int TDODaBancoCresol::PosicaoNossoNumeroRetorno()
{
    return IsCNAB240() ? 38 : 71;
}

QString TDODaBancoCresol::GerarHeaderRemessaCNAB240(int numeroRemessa)
{
    // The file header names the bank as the confederation; the layout's name comes back afterwards.
    struct Restaurar {
        TDODaBancoCresol* l;
        QString nome;
        ~Restaurar() { l->Nome = nome; }
    } restaurar{this, Nome};
    Nome = u"CRESOL CONFEDERAÇÃO"_s;
    return TDODaBancoClass::GerarHeaderRemessaCNAB240(numeroRemessa);
}

QString TDODaBancoCresol::GerarDetalheRemessaCNAB240(TDODaTitulo& titulo)
{
    const TDODaCedente& c = Cedente();
    TDODaSacado& sacado = titulo.Sacado();

    const QString nosso = titulo.NossoNumero();
    const QString nossoComDigito =
        nosso.count(u'0') == nosso.size() ? nosso : NossoNumeroFormatado(titulo).remove(u'-');

    QString movimento;
    switch (titulo.OcorrenciaOriginal().Tipo) {
    case T::toRemessaBaixar: movimento = u"02"_s; break;
    case T::toRemessaConcederAbatimento: movimento = u"04"_s; break;
    case T::toRemessaCancelarAbatimento: movimento = u"05"_s; break;
    case T::toRemessaAlterarVencimento: movimento = u"06"_s; break;
    case T::toRemessaProtestar: movimento = u"09"_s; break;
    case T::toRemessaCancelarInstrucaoProtestoBaixa: movimento = u"10"_s; break;
    case T::toRemessaCancelarInstrucaoProtesto: movimento = u"11"_s; break;
    default: movimento = u"01"_s; break;
    }

    // A beneficiary whose slips the bank pre-issues counts as one the bank issues for.
    QString emissao = u"1"_s;
    switch (c.ResponEmissao) {
    case TDODaResponEmissao::tbCliEmite: emissao = u"2"_s; break;
    case TDODaResponEmissao::tbBancoReemite: emissao = u"3"_s; break;
    case TDODaResponEmissao::tbBancoNaoReemite: emissao = u"4"_s; break;
    default: break;
    }

    sacado.Pessoa = OnlyCPFCNPJAlphaNum(sacado.CNPJCPF).size() > 11 ? TDODaPessoa::pJuridica : TDODaPessoa::pFisica;

    static const struct {
        const char* especie;
        const char* codigo;
    } kEspecies[] = {{"CH", "01"}, {"DM", "02"}, {"DMI", "02"}, {"DS", "04"}, {"DSI", "04"}, {"DR", "06"},
                     {"LC", "07"}, {"NP", "12"}, {"RC", "17"},  {"ND", "19"}, {"BDP", "32"}};
    QString especie = u"99"_s;
    for (const auto& e : kEspecies)
        if (titulo.EspecieDoc == QLatin1String(e.especie))
            especie = QLatin1String(e.codigo);

    const bool desconto = Positivo(titulo.ValorDesconto) && titulo.DataDesconto.isValid();
    const bool protesto = titulo.DiasDeProtesto() > 0;
    if (titulo.CodigoMora().isEmpty() && titulo.ValorMoraJuros > 0) {
        if (titulo.CodigoMoraJuros == TDODaCodigoJuros::cjValorDia)
            titulo.SetCodigoMora(u"1"_s);
        else if (titulo.CodigoMoraJuros == TDODaCodigoJuros::cjTaxaMensal)
            titulo.SetCodigoMora(u"2"_s);
        else
            throw platform::Exception(u"Informar CodigoMoraJuros (cjValordia/cjTaxaMensal) !"_s);
    }
    const bool juros = titulo.ValorMoraJuros > 0 && titulo.DataMoraJuros.isValid();

    auto segmento = [this, &movimento](const QString& letra) {
        TDODaRegistroCNAB r = Registro(u"Segmento "_s + letra + u" CNAB 240"_s, 240);
        apoio::InicioSegmento(r, Numero, QtdRegsLote + 1, letra, movimento);
        ++QtdRegsLote;
        return r;
    };

    TDODaRegistroCNAB p = segmento(u"P"_s);
    p.Num(18, 22, OnlyNumber(c.Agencia()), u"Agência"_s)
        .Fixo(23, 23, u"0"_s)
        .Num(24, 35, OnlyNumber(c.Conta()), u"Conta"_s)
        .Num(36, 36, c.ContaDigito, u"Dígito da conta"_s)
        .Brancos(37, 37)
        .Zeros(38, 45)
        .Num(46, 57, nossoComDigito, u"Nosso número"_s)
        .Alfa(58, 58, titulo.Carteira(), u"Carteira"_s)
        .Fixo(59, 60, u"00"_s)
        .Fixo(61, 61, emissao, u"Emissão do boleto"_s)
        .Fixo(62, 62, titulo.EmissaoBanco ? u"1"_s : u"2"_s, u"Distribuição"_s)
        .Alfa(63, 77, titulo.NumeroDocumento, u"Número do documento"_s)
        .Data(78, 85, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(86, 100, titulo.ValorDocumento(), u"Valor do título"_s)
        .Fixo(101, 105, u"00000"_s)
        .Brancos(106, 106)
        .Alfa(107, 108, especie, u"Espécie do título"_s)
        .Fixo(109, 109, titulo.Aceite == TDODaAceiteTitulo::atSim ? u"A"_s : u"N"_s)
        .Data(110, 117, titulo.DataDocumento, u"Data de emissão"_s)
        .Fixo(118, 118, titulo.CodigoMora().isEmpty() ? u"0"_s : titulo.CodigoMora().left(1), u"Código de juros"_s)
        .Data(119, 126, juros ? titulo.DataMoraJuros : QDate(), u"Data de juros"_s)
        .Num(127, 141, RoundToEven(titulo.ValorMoraJuros * 100), u"Juros"_s)
        .Fixo(142, 142, DigitoDesconto(titulo.TipoDesconto), u"Código do desconto"_s)
        .Data(143, 150, desconto ? titulo.DataDesconto : QDate(), u"Data do desconto"_s)
        .Valor(151, 165, Positivo(titulo.ValorDesconto) ? titulo.ValorDesconto : platform::Currency(),
               u"Valor do desconto"_s)
        .Valor(166, 180, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(181, 195, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Alfa(196, 220, titulo.SeuNumero, u"Seu número"_s)
        .Fixo(221, 221, protesto ? u"1"_s : u"3"_s, u"Código de protesto"_s)
        .Fixo(222, 223, protesto ? doda::PadLeft(QString::number(titulo.DiasDeProtesto()), 2, u'0') : u"00"_s,
              u"Prazo de protesto"_s)
        .Fixo(224, 224, u"0"_s)
        .Brancos(225, 227)
        .Fixo(228, 229, u"09"_s)
        .Zeros(230, 240);

    TDODaRegistroCNAB q = segmento(u"Q"_s);
    q.Fixo(18, 18, sacado.Pessoa == TDODaPessoa::pJuridica ? u"2"_s : u"1"_s, u"Tipo de inscrição do pagador"_s)
        .Num(19, 33, OnlyCPFCNPJAlphaNum(sacado.CNPJCPF), u"CNPJ/CPF do pagador"_s)
        .Alfa(34, 73, sacado.NomeSacado, u"Nome do pagador"_s)
        .Alfa(74, 113, sacado.Logradouro + u' ' + sacado.Numero + u' ' + sacado.Complemento, u"Endereço do pagador"_s)
        .Alfa(114, 128, sacado.Bairro, u"Bairro do pagador"_s)
        .Num(129, 136, sacado.CEP, u"CEP do pagador"_s)
        .Alfa(137, 151, sacado.Cidade, u"Cidade do pagador"_s)
        .Alfa(152, 153, sacado.UF, u"UF do pagador"_s)
        .Fixo(154, 154, u"0"_s)
        .Zeros(155, 169)
        .Brancos(170, 209)
        .Fixo(210, 212, u"000"_s)
        .Brancos(213, 240);
    QString texto = p.Texto() + u"\r\n"_s + q.Texto();

    const bool desconto2 = titulo.TipoDesconto2 != TDODaTipoDesconto::tdNaoInformado;
    const bool desconto3 = titulo.TipoDesconto3 != TDODaTipoDesconto::tdNaoInformado;
    if (desconto2 || desconto3 || titulo.PercentualMulta > 0) {
        const bool multa = titulo.PercentualMulta > 0;
        TDODaRegistroCNAB r = segmento(u"R"_s);
        r.Fixo(18, 18, DigitoDesconto(titulo.TipoDesconto2), u"Código do desconto 2"_s)
            .Data(19, 26, desconto2 ? titulo.DataDesconto2 : QDate(), u"Data do desconto 2"_s)
            .Valor(27, 41, desconto2 && Positivo(titulo.ValorDesconto2) ? titulo.ValorDesconto2 : platform::Currency(),
                   u"Valor do desconto 2"_s)
            .Fixo(42, 42, DigitoDesconto(titulo.TipoDesconto3), u"Código do desconto 3"_s)
            .Data(43, 50, desconto3 ? titulo.DataDesconto3 : QDate(), u"Data do desconto 3"_s)
            .Valor(51, 65, desconto3 && Positivo(titulo.ValorDesconto3) ? titulo.ValorDesconto3 : platform::Currency(),
                   u"Valor do desconto 3"_s)
            .Fixo(66, 66, CodigoMulta(titulo), u"Código da multa"_s)
            .Fixo(67, 74, FormatarDataValorMulta(titulo, u"ddMMyyyy"_s), u"Data da multa"_s)
            .Num(75, 89, multa ? RoundToEven(titulo.PercentualMulta * 100) : 0, u"Multa"_s)
            .Brancos(90, 199)
            .Zeros(200, 215)
            .Brancos(216, 216)
            .Zeros(217, 228)
            .Brancos(229, 230)
            .Fixo(231, 231, u"0"_s)
            .Brancos(232, 240);
        texto += u"\r\n"_s + r.Texto();
    }
    return texto;
}

void TDODaBancoCresol::LerArquivoRetornoCNAB240(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Num(1, 3, -1) != Numero)
        throw platform::Exception(boleto.NomeArqRetorno + u"não"_s + u"é um arquivo de retorno do "_s + Nome);
    apoio::ConferirTrailer(linhas, boleto.NomeArqRetorno, true);

    boleto.DataArquivo = DataDe(h.Alfa(144, 145), h.Alfa(146, 147), h.Alfa(148, 151));
    boleto.NumeroArquivo = StrToIntDef(h.Alfa(158, 163).trimmed(), 0);
    const QString nome = TrimCtrl(h.Alfa(73, 102));
    const QString documento = OnlyCPFCNPJAlphaNum(h.Alfa(18, 18) == u"2"_s ? h.Alfa(19, 32) : h.Alfa(22, 32));
    const QString convenio = TrimCtrl(h.Alfa(33, 52));

    ValidarCedenteRetorno(QString(), QString(), documento, false);
    if (boleto.LeCedenteRetorno) {
        cedente.TipoInscricao = StrToIntDef(h.Alfa(18, 18), 0) == 1 ? TDODaPessoaCedente::pFisica
                                                                     : TDODaPessoaCedente::pJuridica;
        cedente.Nome = nome;
        cedente.SetCNPJCPF(documento);
        cedente.Convenio = convenio;
        cedente.SetAgencia(TrimCtrl(h.Alfa(53, 57)));
        cedente.AgenciaDigito = TrimCtrl(h.Alfa(58, 58));
        cedente.SetConta(TrimCtrl(h.Alfa(59, 70)));
        cedente.ContaDigito = TrimCtrl(h.Alfa(71, 71));
    }
    boleto.LimparListadeBoletos();

    auto data = [](const TDODaLinhaCNAB& l, int de) {
        return DataDe(l.Alfa(de, de + 1), l.Alfa(de + 2, de + 3), l.Alfa(de + 4, de + 7));
    };
    TDODaTitulo* titulo = nullptr;
    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const QString& linha = linhas.at(i);
        const TDODaLinhaCNAB l(linha, i);
        if (l.Alfa(8, 8) != u"3"_s)
            continue;
        const QString segmento = l.Alfa(14, 14);
        if (segmento == u"T"_s) {
            TDODaTitulo& t = boleto.AdicionarTitulo();
            titulo = &t;
            t.SeuNumero = l.Alfa(106, 130);
            t.NumeroDocumento = l.Alfa(59, 58 + TamanhoNumeroDocumento);
            t.SetCarteira(l.Alfa(PosicaoCarteiraRetorno(), PosicaoCarteiraRetorno() + 1));
            switch (apoio::NumeroEstrito(l.Alfa(58, 58))) {
            case 1: t.CaracTitulo = TDODaCaracTitulo::tcSimples; break;
            case 2: t.CaracTitulo = TDODaCaracTitulo::tcVinculada; break;
            case 3: t.CaracTitulo = TDODaCaracTitulo::tcCaucionada; break;
            case 4: t.CaracTitulo = TDODaCaracTitulo::tcDescontada; break;
            case 5: t.CaracTitulo = TDODaCaracTitulo::tcVendor; break;
            default: break;
            }
            if (const QDate v = data(l, 74); v.isValid())
                t.SetVencimento(v);
            t.SetValorDocumento(l.Valor(82, 96));
            t.SetNossoNumero(ExtrairNossoNumeroRetorno(linha));
            t.ValorDespesaCobranca = l.Valor(199, 213);
            t.OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(StrToIntDef(l.Alfa(16, 17), 0));
            for (int coluna = 214; coluna <= 222; coluna += 2) {
                const QString codigo = l.Alfa(coluna, coluna + 1);
                if (codigo.trimmed().isEmpty() || codigo.trimmed() == u"00"_s)
                    continue;
                apoio::AdicionarMotivo(t, codigo, DescricaoMotivoRejeicao(t.OcorrenciaOriginal().Tipo, StrToIntDef(codigo, 0)));
            }
        } else if (segmento == u"U"_s && titulo) {
            // Only a segment U carries these amounts; other segments mean other things in these columns.
            titulo->ValorMoraJuros = l.Valor(18, 32).toDouble();
            titulo->ValorDesconto = l.Valor(33, 47);
            titulo->ValorAbatimento = l.Valor(48, 62);
            titulo->ValorIOF = l.Valor(63, 77);
            titulo->ValorRecebido = l.Valor(78, 92);
            titulo->ValorOutrasDespesas = l.Valor(108, 122);
            titulo->ValorOutrosCreditos = l.Valor(123, 137);
            if (const QDate d = data(l, 138); d.isValid())
                titulo->DataOcorrencia = d;
            if (const QDate d = data(l, 146); d.isValid())
                titulo->DataCredito = d;
        }
    }
}

} // namespace doda
