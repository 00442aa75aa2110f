#include "DODaBancoBradescoMoneyPlus.h"
#include "DODaBancoApoio.h"
#include "DODaBancoMotivosComuns.h"
#include "DODaBancoOcorrenciasCorrespondente.h"

#include "doda/banking/boleto/DODaBoleto.h"

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::Literals::StringLiterals;
using T = TDODaTipoOcorrencia;
using apoio::Ocorrencia;
namespace correspondente = apoio::correspondente;

namespace {

// Species by code: CNAB 240, plain CNAB 400 and CNAB 400 of file version 2 (empty: none).
struct BradescoMoneyPlusEspecie {
    const char* codigo;
    const char* cnab240;
    const char* cnab400;
    const char* versao2;
};
const BradescoMoneyPlusEspecie kBradescoMoneyPlusEspecies[] = {
    {"01", "CH", "CH", "DM"},   {"02", "DM", "DM", "NP"},   {"03", "DMI", "DMI", "NS"}, {"04", "DS", "DS", "CS"},
    {"05", "DSI", "DSI", "REC"}, {"06", "DR", "DR", ""},    {"07", "LC", "LC", ""},     {"08", "NCC", "NCC", ""},
    {"09", "NCE", "NCE", ""},   {"10", "NCI", "NCI", "LC"}, {"11", "NCR", "NCR", "ND"}, {"12", "NP", "NP", "DS"},
    {"13", "NPR", "NPR", ""},   {"14", "TM", "TM", ""},     {"15", "TS", "TS", ""},     {"16", "NS", "NS", ""},
    {"17", "RC", "RC", ""},     {"18", "FAT", "FAT", ""},   {"19", "ND", "ND", ""},     {"20", "AP", "AP", ""},
    {"21", "ME", "ME", ""},     {"22", "PC", "PC", ""},     {"23", "NF", "PF", ""},     {"24", "DD", "DD", ""},
    {"25", "CPR", "CPR", ""},   {"26", "", "WT", ""},       {"27", "", "DAE", ""},      {"28", "", "DAM", ""},
    {"29", "", "DAU", ""},      {"30", "", "EC", ""},       {"31", "", "CC", ""},       {"32", "", "BP", "BDP"},
    {"99", "", "OU", "OU"},
};

struct BradescoMoneyPlusCodigoRemessa {
    T tipo;
    const char* cnab240;
    const char* cnab400;
};
const BradescoMoneyPlusCodigoRemessa kBradescoMoneyPlusRemessa[] = {
    {T::toRemessaBaixar, "02", "02"},
    {T::toRemessaProtestoFinsFalimentares, "01", "03"},
    {T::toRemessaConcederAbatimento, "04", "04"},
    {T::toRemessaCancelarAbatimento, "05", "05"},
    {T::toRemessaAlterarVencimento, "06", "06"},
    {T::toRemessaConcederDesconto, "07", "01"},
    {T::toRemessaCancelarDesconto, "08", "01"},
    {T::toRemessaAlterarControleParticipante, "01", "07"},
    {T::toRemessaAlterarNumeroControle, "01", "08"},
    {T::toRemessaProtestar, "09", "09"},
    {T::toRemessaCancelarInstrucaoProtestoBaixa, "10", "18"},
    {T::toRemessaCancelarInstrucaoProtesto, "11", "19"},
    {T::toRemessaDispensarJuros, "13", "01"},
    {T::toRemessaDispensarMulta, "15", "01"},
    {T::toRemessaAlterarValorTitulo, "01", "20"},
    {T::toRemessaTransferenciaCarteira, "01", "23"},
    {T::toRemessaDevTransferenciaCarteira, "01", "24"},
    {T::toRemessaAlterarNomeEnderecoSacado, "31", "01"},
    {T::toRemessaOutrasOcorrencias, "01", "31"},
    {T::toRemessaNegativacaoSemProtesto, "45", "01"},
    {T::toRemessaBaixaTituloNegativadoSemProtesto, "46", "01"},
};

qint64 NumeroDe(const QString& texto)
{
    qint64 valor = 0;
    return StrIsInteger(TrimCtrl(texto), &valor) ? valor : 0;
}

} // namespace

TDODaBancoBradescoMoneyPlus::TDODaBancoBradescoMoneyPlus(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Digito = 7;
    Nome = u"MONEYPLUS"_s;
    Numero = 274;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    LayoutVersaoArquivo = 84;
    LayoutVersaoLote = 42;
    DensidadeGravacao = u"06250"_s;
    ModuloMultiplicadorInicial = 2;
    ModuloMultiplicadorFinal = 7;
    CodigoSistemaCNAB400 = u"MX"_s;
    DigitosSequenciaRemessa = 7;
}

QString TDODaBancoBradescoMoneyPlus::FormatarDigitoNossoNumero()
{
    return CalcDigito.ModuloFinal() == 1 ? u"P"_s : QString::number(CalcDigito.DigitoFinal());
}

QString TDODaBancoBradescoMoneyPlus::MontarCampoLivre(const TDODaTitulo& titulo)
{
    const TDODaCedente& c = Cedente();
    return doda::PadLeft(OnlyNumber(c.Agencia()), TamanhoAgencia, u'0') + titulo.Carteira() + titulo.NossoNumero()
           + doda::PadLeft(c.Conta().right(7), 7, u'0') + u'0';
}

QString TDODaBancoBradescoMoneyPlus::CodigoEspecieDocumento(const TDODaTitulo& titulo)
{
    const QString especie = titulo.EspecieDoc.toUpper();
    const bool cnab240 = IsCNAB240();
    const bool versao2 = !cnab240 && LayoutVersaoArquivo == 2;
    for (const BradescoMoneyPlusEspecie& e : kBradescoMoneyPlusEspecies) {
        const char* texto = cnab240 ? e.cnab240 : versao2 ? e.versao2 : e.cnab400;
        if (*texto && especie == QLatin1String(texto))
            return QLatin1String(e.codigo);
    }
    if (cnab240)
        return u"99"_s;
    // Version 2 writes an unknown species as it is; the plain layout has no code for it (blanks).
    return versao2 ? titulo.EspecieDoc : QString();
}

QString TDODaBancoBradescoMoneyPlus::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return titulo.Carteira() + u'/' + titulo.NossoNumero() + u'-' + CalcularDigitoNossoNumero(titulo);
}

QString TDODaBancoBradescoMoneyPlus::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    return c.Agencia().right(4) + u" / "_s + QString::number(NumeroDe(c.Conta())) + u'-' + c.ContaDigito;
}

double TDODaBancoBradescoMoneyPlus::CalcularPercentualMulta(const TDODaTitulo& titulo) const
{
    if (!titulo.MultaValorFixo)
        return titulo.PercentualMulta;
    const double valor = titulo.ValorDocumento().toDouble();
    return valor > 0 ? titulo.PercentualMulta / valor * 100 : 0;
}

// ---------------------------------------------------------------- remittance codes

QString TDODaBancoBradescoMoneyPlus::TipoOcorrenciaRemessaParaCodigo(TDODaTipoOcorrencia tipo)
{
    for (const BradescoMoneyPlusCodigoRemessa& c : kBradescoMoneyPlusRemessa)
        if (c.tipo == tipo)
            return QLatin1String(IsCNAB240() ? c.cnab240 : c.cnab400);
    return u"01"_s;
}

TDODaTipoOcorrencia TDODaBancoBradescoMoneyPlus::CodigoParaTipoOcorrenciaRemessa(int codigo)
{
    switch (codigo) {
    case 2: return T::toRemessaBaixar;
    case 3: return T::toRemessaProtestoFinsFalimentares;
    case 4: return T::toRemessaConcederAbatimento;
    case 5: return T::toRemessaCancelarAbatimento;
    case 6: return T::toRemessaAlterarVencimento;
    case 7: return T::toRemessaAlterarControleParticipante;
    case 8: return T::toRemessaAlterarNumeroControle;
    case 9: return T::toRemessaProtestar;
    case 18: return T::toRemessaCancelarInstrucaoProtestoBaixa;
    case 19: return T::toRemessaCancelarInstrucaoProtesto;
    case 22: return T::toRemessaTransfCessaoCreditoIDProd10;
    case 23: return T::toRemessaTransferenciaCarteira;
    case 24: return T::toRemessaDevTransferenciaCarteira;
    case 31: return T::toRemessaOutrasOcorrencias;
    case 68: return T::toRemessaAcertarRateioCredito;
    case 69: return T::toRemessaCancelarRateioCredito;
    default: return T::toRemessaRegistrar;
    }
}

// ---------------------------------------------------------------- CNAB 400 remittance

void TDODaBancoBradescoMoneyPlus::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    const TDODaSacadoAvalista& avalista = sacado.SacadoAvalista();
    const bool versao2 = LayoutVersaoArquivo == 2;
    QString nosso, digito;
    MontarNossoNumeroComDigito(titulo, nosso, digito);

    const QString avalistaTexto =
        versao2 ? titulo.Mensagem.value(0)
                : CodigoTipoPessoaAvalista(titulo) + doda::PadLeft(OnlyCPFCNPJAlphaNum(avalista.CNPJCPF), 14, u'0')
                      + PadRight(avalista.NomeAvalista, 40);

    TDODaRegistroCNAB r = Registro(u"Detalhe CNAB 400"_s, 400);
    r.Fixo(1, 1, u"1"_s)
        .Zeros(2, 21)
        .Num(22, 24, NumeroDe(titulo.Carteira()), u"Carteira"_s)
        .Num(25, 29, NumeroDe(OnlyNumber(c.Agencia())), u"Agência"_s)
        .Num(30, 36, NumeroDe(OnlyNumber(c.Conta())), u"Conta"_s)
        .Num(37, 37, TrimCtrl(c.ContaDigito), u"Dígito da conta"_s)
        .Alfa(38, 52, titulo.SeuNumero, u"Seu número"_s)
        .Brancos(53, 62)
        .Fixo(63, 65, versao2 ? u"274"_s : u"000"_s)
        .Fixo(66, 66, titulo.PercentualMulta > 0 ? u"2"_s : u"0"_s, u"Código da multa"_s)
        .Num(67, 70, RoundToEven(CalcularPercentualMulta(titulo) * 100), u"Percentual da multa"_s)
        .Num(71, 81, nosso, u"Nosso número"_s)
        .Fixo(82, 82, digito, u"Dígito do nosso número"_s)
        .Valor(83, 92, titulo.ValorDescontoAntDia, u"Desconto por dia de antecipação"_s)
        .Fixo(93, 94, versao2 ? u"  "_s : CodigoEmissorBoleto(titulo) + u"N"_s, u"Emissão do boleto"_s)
        .Brancos(95, 105)
        .Fixo(106, 108, versao2 ? u" 01"_s : u"2  "_s)
        .Fixo(109, 110, TipoOcorrenciaRemessaParaCodigo(titulo.OcorrenciaOriginal().Tipo), u"Ocorrência"_s)
        .Alfa(111, 120, titulo.NumeroDocumento, u"Número do documento"_s)
        .Data(121, 126, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(127, 139, titulo.ValorDocumento(), u"Valor do título"_s)
        .Zeros(140, 147)
        .Alfa(148, 149, CodigoEspecieDocumento(titulo), u"Espécie do título"_s)
        .Fixo(150, 150, u"N"_s)
        .Data(151, 156, titulo.DataDocumento, u"Data de emissão"_s)
        .Alfa(157, 160, versao2 ? QString() : CodigoInstrucoesProtestoBaixa(titulo), u"Instruções"_s)
        .Num(161, 173, RoundToEven(titulo.ValorMoraJuros * 100), u"Juros"_s)
        .Data(174, 179, titulo.DataDesconto >= QDate(2000, 1, 1) ? titulo.DataDesconto : QDate(), u"Data do desconto"_s)
        .Valor(180, 192, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Valor(193, 205, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(206, 218, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Fixo(219, 220, CodigoTipoPessoaSacado(titulo), u"Tipo de inscrição do pagador"_s)
        .Num(221, 234, OnlyCPFCNPJAlphaNum(sacado.CNPJCPF), u"CNPJ/CPF do pagador"_s)
        .Alfa(235, 274, sacado.NomeSacado, u"Nome do pagador"_s)
        .Alfa(275, 314, sacado.Logradouro + u' ' + sacado.Numero + u' ' + sacado.Complemento, u"Endereço do pagador"_s)
        .Alfa(315, 326, sacado.Mensagem, u"Mensagem ao pagador"_s)
        .Alfa(327, 334, sacado.CEP, u"CEP do pagador"_s)
        .Alfa(335, 394, avalistaTexto, u"Sacador/avalista"_s)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    QString detalhe = Maiusculas(r.Texto());
    // The key of the first linked invoice follows the record, as the bank reads it.
    if (titulo.ListaDadosNFe().Count() > 0)
        detalhe += Maiusculas(titulo.ListaDadosNFe()[0].ChaveNFe);
    linhas.append(detalhe);

    const QString mensagem = GerarRegistroMensagemCNAB400(titulo, int(linhas.size()));
    if (!mensagem.isEmpty())
        linhas.append(Maiusculas(mensagem));

    if (LayoutVersaoArquivo == 3 && titulo.DataProtesto().isValid() && titulo.Vencimento().isValid()
        && titulo.DataProtesto() > titulo.Vencimento()) {
        TDODaRegistroCNAB m = Registro(u"Mensagem e endereço CNAB 400"_s, 400);
        m.Fixo(1, 1, u"2"_s);
        for (int i = 0; i < 4; ++i)
            m.Alfa(2 + i * 80, 81 + i * 80, titulo.Mensagem.value(i), u"Mensagem %1"_s.arg(i + 1));
        m.Alfa(322, 327, sacado.Numero, u"Número do endereço"_s)
            .Alfa(328, 347, sacado.Bairro, u"Bairro do pagador"_s)
            .Alfa(348, 349, sacado.UF, u"UF do pagador"_s)
            .Alfa(350, 379, sacado.Cidade, u"Cidade do pagador"_s)
            .Brancos(380, 394)
            .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
        linhas.append(Maiusculas(m.Texto()));
    }

    if (versao2 && !avalista.NomeAvalista.isEmpty()) {
        TDODaRegistroCNAB a = Registro(u"Sacador/avalista CNAB 400"_s, 400);
        a.Fixo(1, 1, u"7"_s)
            .Alfa(2, 46, avalista.Logradouro, u"Endereço do avalista"_s)
            .Alfa(47, 54, OnlyNumber(avalista.CEP), u"CEP do avalista"_s)
            .Alfa(55, 74, avalista.Cidade, u"Cidade do avalista"_s)
            .Alfa(75, 76, avalista.UF, u"UF do avalista"_s)
            .Brancos(77, 366)
            .Num(367, 369, titulo.Carteira(), u"Carteira"_s)
            .Num(370, 374, OnlyNumber(c.Agencia()), u"Agência"_s)
            .Num(375, 381, c.Conta(), u"Conta"_s)
            .Num(382, 382, c.ContaDigito, u"Dígito da conta"_s)
            .Num(383, 393, titulo.NossoNumero(), u"Nosso número"_s)
            .Num(394, 394, digito, u"Dígito do nosso número"_s)
            .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
        linhas.append(Maiusculas(a.Texto()));
    }
}

// ---------------------------------------------------------------- CNAB 240 remittance

QString TDODaBancoBradescoMoneyPlus::GerarDetalheRemessaCNAB240(TDODaTitulo& titulo)
{
    const TDODaCedente& c = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    TDODaBoleto& boleto = Boleto();
    int indice = 0;
    while (indice < boleto.ListadeBoletosCount() && &boleto.ListadeBoletos(indice) != &titulo)
        ++indice;
    const QString movimento = TipoOcorrenciaRemessaParaCodigo(titulo.OcorrenciaOriginal().Tipo);
    auto segmento = [this, &movimento, indice](const QString& letra, int n) {
        TDODaRegistroCNAB r = Registro(u"Segmento "_s + letra + u" CNAB 240"_s, 240);
        apoio::InicioSegmento(r, Numero, 3LL * indice + n, letra, movimento);
        return r;
    };

    const bool protesto = titulo.DataProtesto().isValid() && titulo.DiasDeProtesto() > 0;
    const bool baixa = titulo.DataBaixa.isValid() && titulo.Vencimento().isValid() && titulo.DataBaixa > titulo.Vencimento();

    TDODaRegistroCNAB p = segmento(u"P"_s, 1);
    p.Num(18, 22, OnlyNumber(c.Agencia()), u"Agência"_s)
        .Fixo(23, 23, c.AgenciaDigito.isEmpty() ? u"0"_s : c.AgenciaDigito.left(1), u"Dígito da agência"_s)
        .Num(24, 35, c.Conta(), u"Conta"_s)
        .Num(36, 36, c.ContaDigito, u"Dígito da conta"_s)
        .Brancos(37, 37)
        .Num(38, 40, titulo.Carteira(), u"Carteira"_s)
        .Fixo(41, 45, u"00000"_s)
        .Num(46, 56, titulo.NossoNumero(), u"Nosso número"_s)
        .Num(57, 57, CalcularDigitoNossoNumero(titulo), u"Dígito do nosso número"_s)
        .Num(58, 58, CodigoCaracteristicaTitulo(titulo), u"Característica do título"_s)
        .Fixo(59, 60, u"11"_s)
        .Fixo(61, 61, CodigoResponEmissao(), u"Emissão do boleto"_s)
        .Fixo(62, 62, CodigoResponEmissao(), u"Distribuição"_s)
        .Alfa(63, 77, titulo.NumeroDocumento, u"Número do documento"_s)
        .Data(78, 85, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(86, 100, titulo.ValorDocumento(), u"Valor do título"_s)
        .Fixo(101, 106, u"000000"_s)
        .Alfa(107, 108, CodigoEspecieDocumento(titulo), u"Espécie do título"_s)
        .Fixo(109, 109, CodigoAceite(titulo), u"Aceite"_s)
        .Data(110, 117, titulo.DataDocumento, u"Data de emissão"_s)
        .Fixo(118, 118, CodigoMora(titulo), u"Código de juros"_s)
        .Fixo(119, 126, FormatarDataValorMora(titulo, u"ddMMyyyy"_s), u"Data de juros"_s)
        .Num(127, 141, titulo.ValorMoraJuros > 0 ? RoundToEven(titulo.ValorMoraJuros * 100) : 0, u"Juros"_s)
        .Fixo(142, 142, CodigoDesconto(titulo), u"Código do desconto"_s)
        .Fixo(143, 150, FormatarDataValorDesconto(titulo, u"ddMMyyyy"_s), u"Data do desconto"_s)
        .Valor(151, 165, Positivo(titulo.ValorDesconto) ? titulo.ValorDesconto : platform::Currency(),
               u"Valor do desconto"_s)
        .Valor(166, 180, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(181, 195, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Alfa(196, 220, titulo.SeuNumero.isEmpty() ? titulo.NumeroDocumento : titulo.SeuNumero, u"Seu número"_s)
        .Fixo(221, 221, protesto ? CodigoTipoDiasProtesto(titulo) : u"3"_s, u"Código de protesto"_s)
        .Num(222, 223, protesto ? titulo.DiasDeProtesto() : 0, u"Prazo de protesto"_s)
        .Fixo(224, 224, baixa ? u"1"_s : u"2"_s, u"Código de baixa"_s)
        .Num(225, 227, baixa ? titulo.Vencimento().daysTo(titulo.DataBaixa) : 0, u"Prazo de baixa"_s)
        .Fixo(228, 229, u"09"_s)
        .Zeros(230, 239)
        .Brancos(240, 240);

    TDODaRegistroCNAB q = segmento(u"Q"_s, 2);
    q.Fixo(18, 18, sacado.Pessoa == TDODaPessoa::pJuridica ? u"2"_s : u"1"_s, u"Tipo de inscrição do pagador"_s)
        .Num(19, 33, OnlyCPFCNPJAlphaNum(sacado.CNPJCPF), u"CNPJ/CPF do pagador"_s)
        .Alfa(34, 73, sacado.NomeSacado, u"Nome do pagador"_s)
        .Alfa(74, 113, sacado.Logradouro + u' ' + sacado.Numero + u' ' + sacado.Complemento, u"Endereço do pagador"_s)
        .Alfa(114, 128, sacado.Bairro, u"Bairro do pagador"_s)
        .Num(129, 136, OnlyNumber(sacado.CEP), u"CEP do pagador"_s)
        .Alfa(137, 151, sacado.Cidade, u"Cidade do pagador"_s)
        .Alfa(152, 153, sacado.UF, u"UF do pagador"_s)
        .Fixo(154, 154, u"0"_s)
        .Zeros(155, 169)
        .Brancos(170, 209)
        .Fixo(210, 212, u"000"_s)
        .Brancos(213, 240);

    TDODaRegistroCNAB rr = segmento(u"R"_s, 3);
    rr.Zeros(18, 65)
        .Fixo(66, 66, CodigoMulta(titulo), u"Código da multa"_s)
        .Fixo(67, 74, FormatarDataValorMulta(titulo, u"ddMMyyyy"_s), u"Data da multa"_s)
        .Num(75, 89, titulo.PercentualMulta > 0 ? RoundToEven(titulo.PercentualMulta * 100) : 0, u"Multa"_s)
        .Brancos(90, 199)
        .Zeros(200, 215)
        .Brancos(216, 216)
        .Zeros(217, 228)
        .Brancos(229, 230)
        .Fixo(231, 231, u"3"_s)
        .Brancos(232, 240);
    return p.Texto() + u"\r\n"_s + q.Texto() + u"\r\n"_s + rr.Texto();
}

// ---------------------------------------------------------------- return files

void TDODaBancoBradescoMoneyPlus::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    if (!linhas.isEmpty() && TDODaLinhaCNAB(linhas.first()).Num(77, 79, -1) == Numero)
        apoio::ConferirTrailer(linhas, Boleto().NomeArqRetorno, false);
    TDODaBancoClass::LerArquivoRetornoCNAB400(linhas);
}

void TDODaBancoBradescoMoneyPlus::LerArquivoRetornoCNAB240(const QStringList& linhas)
{
    if (!linhas.isEmpty() && TDODaLinhaCNAB(linhas.first()).Num(1, 3, -1) == Numero)
        apoio::ConferirTrailer(linhas, Boleto().NomeArqRetorno, true);
    TDODaBancoClass::LerArquivoRetornoCNAB240(linhas);
}

// ---------------------------------------------------------------- return codes

int TDODaBancoBradescoMoneyPlus::PosicaoAgenciaRetorno()
{
    return IsCNAB240() ? 53 : 24;
}

int TDODaBancoBradescoMoneyPlus::PosicaoContaRetorno()
{
    return IsCNAB240() ? 59 : 28;
}

TDODaTipoOcorrencia TDODaBancoBradescoMoneyPlus::CodigoParaTipoOcorrencia(int codigo)
{
    const Ocorrencia* o = correspondente::PorCodigo(IsCNAB240(), codigo);
    return o ? o->tipo : T::toRetornoOutrasOcorrencias;
}

QString TDODaBancoBradescoMoneyPlus::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    const Ocorrencia* o = correspondente::PorTipo(IsCNAB240(), tipo);
    return o ? IntToStrZero(o->codigo, 2) : u"02"_s;
}

QString TDODaBancoBradescoMoneyPlus::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    const Ocorrencia* o = correspondente::PorCodigo(IsCNAB240(), StrToIntDef(TipoOcorrenciaParaCodigo(tipo), 0));
    return o ? QString::fromUtf8(o->texto) : QString();
}

QString TDODaBancoBradescoMoneyPlus::DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo)
{
    if (tipo == T::toRetornoRegistroConfirmado && motivo == 76)
        return u"76-Sacado eletrônico DDA"_s;
    const QString texto = apoio::MotivoComum(tipo, motivo);
    if (!texto.isEmpty())
        return texto;
    return QString::number(motivo).rightJustified(2, u'0').left(2) + u" - Outros Motivos"_s;
}

QString TDODaBancoBradescoMoneyPlus::DescricaoMotivoRejeicaoCNAB240(TDODaTipoOcorrencia tipo, const QString& motivo)
{
    qint64 numero = 0;
    return StrIsInteger(motivo, &numero) ? DescricaoMotivoRejeicao(tipo, int(numero)) : QString();
}

} // namespace doda
