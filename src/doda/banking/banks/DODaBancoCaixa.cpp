#include "DODaBancoCaixa.h"

#include "doda/banking/boleto/DODaBoleto.h"
#include "platform/base/Exceptions.h"

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;
using T = TDODaTipoOcorrencia;

namespace {

struct CodigoTipo {
    int codigo;
    T tipo;
};

struct TipoCodigo {
    T tipo;
    const char* codigo;
};

const CodigoTipo kRemessa[] = {
    {2, T::toRemessaBaixar},
    {4, T::toRemessaConcederAbatimento},
    {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento},
    {7, T::toRemessaConcederDesconto},
    {8, T::toRemessaCancelarDesconto},
    {9, T::toRemessaProtestar},
    {10, T::toRemessaCancelarInstrucaoProtestoBaixa},
    {11, T::toRemessaCancelarInstrucaoProtesto},
    {12, T::toRemessaAlterarJurosMora},
    {13, T::toRemessaDispensarJuros},
    {14, T::toRemessaAlterarMulta},
    {15, T::toRemessaDispensarMulta},
    {16, T::toRemessaAlterarDesconto},
    {17, T::toRemessaNaoConcederDesconto},
    {18, T::toRemessaAlterarValorAbatimento},
    {31, T::toRemessaAlterarNomeEnderecoSacado},
    {33, T::toRemessaAlterarDadosRateioCredito},
    {34, T::toRemessaPedidoCancelamentoDadosRateioCredito},
    {37, T::toRemessaAlterarDadosPagador},
    {47, T::toRemessaAlterarValorTitulo},
    {48, T::toRemessaAlterarValorMinimo},
};

const TipoCodigo kCodigosRemessa[] = {
    {T::toRemessaBaixar, "02"},
    {T::toRemessaConcederAbatimento, "04"},
    {T::toRemessaCancelarAbatimento, "05"},
    {T::toRemessaAlterarVencimento, "06"},
    {T::toRemessaConcederDesconto, "07"},
    {T::toRemessaCancelarDesconto, "08"},
    {T::toRemessaProtestar, "09"},
    {T::toRemessaCancelarInstrucaoProtestoBaixa, "10"},
    {T::toRemessaCancelarInstrucaoProtesto, "11"},
    {T::toRemessaAlterarJurosMora, "12"},
    {T::toRemessaDispensarJuros, "13"},
    {T::toRemessaAlterarMulta, "14"},
    {T::toRemessaDispensarMulta, "15"},
    {T::toRemessaAlterarDesconto, "16"},
    {T::toRemessaNaoConcederDesconto, "17"},
    {T::toRemessaAlterarValorAbatimento, "18"},
    {T::toRemessaAlterarNomeEnderecoSacado, "31"},
    {T::toRemessaAlterarPrazoDevolucao, "31"},
    {T::toRemessaAlterarDadosRateioCredito, "33"},
    {T::toRemessaPedidoCancelamentoDadosRateioCredito, "34"},
    {T::toRemessaAlterarDadosPagador, "37"},
    {T::toRemessaAlterarValorTitulo, "47"},
};

QString UmOuZero(const QString& texto)
{
    return texto.isEmpty() ? u"0"_s : texto.left(1);
}

} // namespace

TDODaCaixaEconomica::TDODaCaixaEconomica(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Digito = 0;
    Nome = u"Caixa Economica Federal"_s;
    Numero = 104;
    TamanhoAgencia = 5;
    TamanhoCarteira = 2;
    TamanhoMaximoNossoNum = 15;
    LayoutVersaoArquivo = 50;
    LayoutVersaoLote = 30;
    CodigosMoraAceitos = u"123"_s;
    OrientacoesBanco.clear();
    OrientacoesBanco.append(u"SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) \r\n"
                            "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 \r\n"
                            "Ouvidoria: 0800 725 7474 - caixa.gov.br"_s);
}

QString TDODaCaixaEconomica::TextoLocalPagamento()
{
    return u"Preferencialmente nas Casas Lotéricas até o valor limite"_s;
}

QString TDODaCaixaEconomica::CodigoAceiteSN(const TDODaTitulo& titulo)
{
    return titulo.Aceite == TDODaAceiteTitulo::atSim ? u"A"_s : u"N"_s;
}

void TDODaCaixaEconomica::ValidarDigitoAgencia() {}

QString TDODaCaixaEconomica::Modulo11(const QString& digitos)
{
    CalcDigito.Reset();
    CalcDigito.MultiplicadorInicial = 9;
    CalcDigito.MultiplicadorFinal = 2;
    CalcDigito.Documento = digitos;
    CalcDigito.Calcular();
    const int resto = CalcDigito.ModuloFinal();
    return resto == 10 ? u"0"_s : QString::number(resto);
}

QString TDODaCaixaEconomica::CodigoModalidade(const TDODaTitulo& titulo)
{
    return QString::number(NumeroModalidade(titulo.Carteira(), titulo));
}

int TDODaCaixaEconomica::NumeroModalidade(const QString& carteira, const TDODaTitulo& titulo)
{
    int digito = 0;
    if (carteira == u"RG"_s)
        digito = 1;
    else if (carteira == u"SR"_s)
        digito = 2;
    else
        throw platform::Exception(u"Carteira Inválida.\r\nUtilize \"RG\" ou \"SR\""_s);
    return digito * 10 + (titulo.EmissaoBanco ? 1 : 4);
}

QString TDODaCaixaEconomica::NossoNumeroCompleto(const TDODaTitulo& titulo)
{
    return CodigoModalidade(titulo) + doda::PadLeft(OnlyNumber(titulo.NossoNumero()), 15, u'0');
}

QString TDODaCaixaEconomica::CodigoBeneficiario(const TDODaCedente& cedente)
{
    const bool sete = LayoutVersaoArquivo == 7 || (LayoutVersaoArquivo == 107 && LayoutVersaoLote == 67);
    return doda::PadLeft(cedente.CodigoCedente, sete ? 7 : 6, u'0');
}

QString TDODaCaixaEconomica::DigitoCodigoBeneficiario(const TDODaTitulo&)
{
    return Modulo11(CodigoBeneficiario(Cedente()));
}

QString TDODaCaixaEconomica::CarteiraDeModalidade(int modalidade)
{
    if (modalidade == 11 || modalidade == 14)
        return u"RG"_s;
    if (modalidade == 21 || modalidade == 24)
        return u"SR"_s;
    throw platform::Exception(u"Código de Modalidade Inválido para Carteira \"RG\" ou \"SR\""_s);
}

QString TDODaCaixaEconomica::CalcularDigitoNossoNumero(TDODaTitulo& titulo)
{
    return Modulo11(NossoNumeroCompleto(titulo));
}

QString TDODaCaixaEconomica::CodigoBarras44(const TDODaTitulo& titulo)
{
    const QString b = CodigoBeneficiario(Cedente());
    const QString n = NossoNumeroCompleto(titulo);
    QString campo = b.size() == 7 ? b : b + Modulo11(b);
    campo += n.mid(2, 3) + n.mid(0, 1) + n.mid(5, 3) + n.mid(1, 1) + n.mid(8, 9);
    campo += Modulo11(campo);
    bool digitos = campo.size() == 25;
    for (const QChar c : campo)
        digitos = digitos && c >= u'0' && c <= u'9';
    if (!digitos)
        throw EDODaBoleto(u"O campo livre do código de barras da %1 tem de ter 25 dígitos: \"%2\""_s.arg(Nome, campo));
    const QString codigo = IntToStrZero(Numero, 3) + u'9' + CalcularFatorVencimento(titulo.Vencimento())
                           + IntToStrZeroCampo(CurrencyToCents(titulo.ValorDocumento()), 10, u"Valor do documento"_s)
                           + campo;
    return codigo.left(4) + CalcularDigitoModulo11(codigo) + codigo.mid(4);
}

QString TDODaCaixaEconomica::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return NossoNumeroCompleto(titulo) + u'-' + CalcularDigitoNossoNumero(titulo);
}

QString TDODaCaixaEconomica::AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo)
{
    const TDODaCedente& c = Cedente();
    const QString agencia = c.Agencia().size() > 4 ? c.Agencia().right(4) : c.Agencia();
    return agencia + u'/' + c.CodigoCedente + u'-' + DigitoCodigoBeneficiario(titulo);
}

// ---------------------------------------------------------------- CNAB 240 remittance

QString TDODaCaixaEconomica::GerarHeaderRemessaCNAB240(int numeroRemessa)
{
    TDODaBoleto& boleto = Boleto();
    const TDODaCedente& cedente = Cedente();
    const QDateTime agora = boleto.Agora();
    const QString tipoInscricao = cedente.TipoInscricao == TDODaPessoaCedente::pFisica ? u"1"_s : u"2"_s;
    const QString documento = OnlyAlphaNum(cedente.CNPJCPF()).toUpper();
    const QString codigo = CodigoBeneficiario(cedente);
    const QString agencia = OnlyNumber(cedente.Agencia());

    TDODaRegistroCNAB a = Registro(u"Header de arquivo CNAB 240"_s, 240);
    a.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"0000"_s)
        .Fixo(8, 8, u"0"_s)
        .Brancos(9, 17)
        .Fixo(18, 18, tipoInscricao, u"Tipo de inscrição"_s)
        .Num(19, 32, documento, u"CNPJ/CPF"_s)
        .Zeros(33, 52)
        .Num(53, 57, agencia, u"Agência"_s)
        .Fixo(58, 58, UmOuZero(cedente.AgenciaDigito), u"Dígito da agência"_s)
        .Fixo(59, 65, doda::PadRight(codigo, 7, u'0'), u"Código do beneficiário"_s)
        .Zeros(66, 71)
        .Fixo(72, 72, u"0"_s)
        .Alfa(73, 102, cedente.Nome, u"Nome da empresa"_s)
        .Alfa(103, 132, u"CAIXA ECONOMICA FEDERAL"_s, u"Nome do banco"_s)
        .Brancos(133, 142)
        .Fixo(143, 143, u"1"_s)
        .Data(144, 151, agora.date(), u"Data de geração"_s)
        .Fixo(152, 157, agora.time().toString(u"hhmmss"_s), u"Hora de geração"_s)
        .Num(158, 163, numeroRemessa, u"Número da remessa"_s)
        .Num(164, 166, LayoutVersaoArquivo, u"Versão do layout do arquivo"_s)
        .Zeros(167, 171)
        .Brancos(172, 191)
        .Alfa(192, 211, boleto.Homologacao ? u"REMESSA-TESTE"_s : u"REMESSA-PRODUCAO"_s, u"Uso da empresa"_s)
        .Brancos(212, 215)
        .Brancos(216, 240);

    TDODaRegistroCNAB l = Registro(u"Header de lote CNAB 240"_s, 240);
    l.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"0001"_s)
        .Fixo(8, 8, u"1"_s)
        .Fixo(9, 9, u"R"_s)
        .Fixo(10, 11, u"01"_s)
        .Fixo(12, 13, u"00"_s)
        .Num(14, 16, LayoutVersaoLote, u"Versão do layout do lote"_s)
        .Brancos(17, 17)
        .Fixo(18, 18, tipoInscricao, u"Tipo de inscrição"_s)
        .Num(19, 33, documento, u"CNPJ/CPF"_s)
        .Fixo(34, 40, doda::PadRight(codigo, 7, u'0'), u"Código do beneficiário"_s)
        .Zeros(41, 53)
        .Num(54, 58, agencia, u"Agência"_s)
        .Fixo(59, 59, UmOuZero(cedente.AgenciaDigito), u"Dígito da agência"_s)
        .Fixo(60, 65, codigo.size() == 6 ? codigo : u"000000"_s, u"Código do beneficiário"_s)
        .Zeros(66, 72)
        .Fixo(73, 73, u"0"_s)
        .Alfa(74, 103, cedente.Nome, u"Nome da empresa"_s)
        .Brancos(104, 143)
        .Brancos(144, 183)
        .Num(184, 191, numeroRemessa, u"Número da remessa"_s)
        .Data(192, 199, agora.date(), u"Data de gravação"_s)
        .Zeros(200, 207)
        .Brancos(208, 240);
    return a.Texto() + u"\r\n"_s + l.Texto();
}

QString TDODaCaixaEconomica::GerarDetalheRemessaCNAB240(TDODaTitulo& titulo)
{
    const TDODaCedente& cedente = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    const TDODaSacadoAvalista& avalista = sacado.SacadoAvalista();
    const platform::Currency zero;

    const QString modalidade = CodigoModalidade(titulo);
    const QString nossoNumero =
        TrimCtrl(titulo.NossoNumero()).isEmpty() ? QString(15, u'0') : NossoNumeroCompleto(titulo).mid(2);
    const QString ocorrencia = TipoOcorrenciaRemessaParaCodigo(titulo.OcorrenciaOriginal().Tipo);
    const QString codigo = CodigoBeneficiario(cedente);
    const QString agencia = OnlyNumber(cedente.Agencia());

    static const char* const especies[] = {"CH", "DM", "DMI", "DS", "DSI", "DR", "LC", "NCC", "NCE",
                                           "NCI", "NCR", "NP", "NPR", "TM", "TS", "NS", "RC", "FAT",
                                           "ND", "AP", "ME", "PC", "NF", "DD", "CPR"};
    QString especie = u"99"_s;
    for (int i = 0; i < int(std::size(especies)); ++i)
        if (titulo.EspecieDoc.toUpper() == QLatin1String(especies[i]))
            especie = IntToStrZero(i + 1, 2);

    QString emissao;
    switch (cedente.ResponEmissao) {
    case TDODaResponEmissao::tbCliEmite: emissao = u"20"_s; break;
    case TDODaResponEmissao::tbBancoEmite: emissao = u"11"_s; break;
    case TDODaResponEmissao::tbBancoReemite: emissao = u"41"_s; break;
    case TDODaResponEmissao::tbBancoNaoReemite: emissao = u"50"_s; break;
    default: emissao = u"20"_s; break; // pre-issued by the bank: handed to the payee like its own slips
    }

    const QString mora = !titulo.CodigoMora().isEmpty() ? titulo.CodigoMora().left(1)
                                                         : (titulo.ValorMoraJuros > 0 ? u"1"_s : u"3"_s);
    const QDate dataMora = titulo.ValorMoraJuros > 0 ? titulo.DataMoraJuros : QDate();
    const bool desconto = titulo.ValorDesconto > zero;
    const bool protesto = titulo.DataProtesto().isValid() && titulo.DiasDeProtesto() > 0;
    const bool baixa = titulo.DataBaixa.isValid() && titulo.DataBaixa > titulo.Vencimento();
    const bool semProtestoAntes = !titulo.DataProtesto().isValid() || !(titulo.DataProtesto() > titulo.Vencimento());
    const bool multa = titulo.PercentualMulta > 0;
    const QDate dataMulta = !multa ? QDate()
                                   : (titulo.DataMulta.isValid() ? titulo.DataMulta : titulo.Vencimento().addDays(1));

    ValorTotalLote = ValorTotalLote + titulo.ValorDocumento();

    auto inicio = [&](TDODaRegistroCNAB& r, const QString& segmento) -> TDODaRegistroCNAB& {
        ++QuantidadeSegmentosLote;
        return r.Num(1, 3, Numero, u"Número do banco"_s)
            .Fixo(4, 7, u"0001"_s)
            .Fixo(8, 8, u"3"_s)
            .Num(9, 13, QuantidadeSegmentosLote, u"Número do registro no lote"_s)
            .Fixo(14, 14, segmento)
            .Brancos(15, 15)
            .Fixo(16, 17, ocorrencia, u"Código de movimento"_s);
    };

    TDODaRegistroCNAB p = Registro(u"Segmento P CNAB 240"_s, 240);
    inicio(p, u"P"_s)
        .Num(18, 22, agencia, u"Agência"_s)
        .Fixo(23, 23, UmOuZero(cedente.AgenciaDigito), u"Dígito da agência"_s)
        .Fixo(24, 30, doda::PadRight(codigo, 7, u'0'), u"Código do beneficiário"_s)
        .Zeros(31, 40)
        .Fixo(41, 42, modalidade, u"Modalidade"_s)
        .Num(43, 57, nossoNumero, u"Nosso número"_s)
        .Fixo(58, 60, u"112"_s)
        .Fixo(61, 62, emissao, u"Emissão e distribuição"_s)
        .Alfa(63, 73, titulo.NumeroDocumento, u"Número do documento"_s)
        .Brancos(74, 77)
        .Data(78, 85, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(86, 100, titulo.ValorDocumento(), u"Valor do título"_s)
        .Zeros(101, 105)
        .Fixo(106, 106, u"0"_s)
        .Fixo(107, 108, especie, u"Espécie do título"_s)
        .Fixo(109, 109, titulo.Aceite == TDODaAceiteTitulo::atSim ? u"A"_s : u"N"_s, u"Aceite"_s)
        .Data(110, 117, titulo.DataDocumento, u"Data de emissão"_s)
        .Fixo(118, 118, mora, u"Código de juros"_s)
        .Data(119, 126, dataMora, u"Data de juros"_s)
        .Num(127, 141, titulo.ValorMoraJuros > 0 ? RoundToEven(titulo.ValorMoraJuros * 100) : 0, u"Juros"_s)
        .Fixo(142, 142, !desconto ? u"0"_s : (titulo.TipoDesconto == TDODaTipoDesconto::tdPercentualAteData ? u"2"_s : u"1"_s),
              u"Código do desconto"_s)
        .Data(143, 150, desconto ? titulo.DataDesconto : QDate(), u"Data do desconto"_s)
        .Valor(151, 165, desconto ? titulo.ValorDesconto : zero, u"Valor do desconto"_s)
        .Valor(166, 180, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(181, 195, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Alfa(196, 220, titulo.SeuNumero.isEmpty() ? titulo.NumeroDocumento : titulo.SeuNumero, u"Seu número"_s)
        .Fixo(221, 221, protesto ? u"1"_s : u"3"_s, u"Código de protesto"_s)
        .Num(222, 223, protesto ? titulo.DiasDeProtesto() : 0, u"Dias de protesto"_s)
        .Fixo(224, 224, semProtestoAntes || baixa ? u"1"_s : u"2"_s, u"Código de baixa"_s)
        .Num(225, 227, baixa ? titulo.Vencimento().daysTo(titulo.DataBaixa) : 0, u"Dias para baixa"_s)
        .Fixo(228, 229, u"09"_s)
        .Zeros(230, 239)
        .Brancos(240, 240);

    QString tipoAvalista = u"0"_s;
    if (!avalista.NomeAvalista.isEmpty())
        tipoAvalista = avalista.Pessoa == TDODaPessoa::pJuridica ? u"2"_s : u"1"_s;
    TDODaRegistroCNAB q = Registro(u"Segmento Q CNAB 240"_s, 240);
    inicio(q, u"Q"_s)
        .Fixo(18, 18, sacado.Pessoa == TDODaPessoa::pJuridica ? u"2"_s : u"1"_s, u"Tipo de inscrição do pagador"_s)
        .Num(19, 33, OnlyAlphaNum(sacado.CNPJCPF).toUpper(), u"CNPJ/CPF do pagador"_s)
        .Alfa(34, 73, sacado.NomeSacado, u"Nome do pagador"_s)
        .Alfa(74, 113, sacado.Logradouro + u' ' + sacado.Numero + u' ' + sacado.Complemento, u"Endereço do pagador"_s)
        .Alfa(114, 128, sacado.Bairro, u"Bairro do pagador"_s)
        .Num(129, 136, OnlyNumber(sacado.CEP), u"CEP do pagador"_s)
        .Alfa(137, 151, sacado.Cidade, u"Cidade do pagador"_s)
        .Alfa(152, 153, sacado.UF, u"UF do pagador"_s)
        .Fixo(154, 154, tipoAvalista, u"Tipo de inscrição do sacador avalista"_s)
        .Num(155, 169, OnlyAlphaNum(avalista.CNPJCPF).toUpper(), u"CNPJ/CPF do sacador avalista"_s)
        .Alfa(170, 209, avalista.NomeAvalista, u"Nome do sacador avalista"_s)
        .Alfa(210, 212, LayoutVersaoArquivo == 50 ? QString() : u"000"_s, u"Banco correspondente"_s)
        .Brancos(213, 232)
        .Brancos(233, 240);

    TDODaRegistroCNAB r = Registro(u"Segmento R CNAB 240"_s, 240);
    inicio(r, u"R"_s)
        .Fixo(18, 18, u"0"_s)
        .Zeros(19, 26)
        .Zeros(27, 41)
        .Fixo(42, 42, u"0"_s)
        .Zeros(43, 50)
        .Zeros(51, 65)
        .Fixo(66, 66, !multa ? u"0"_s : (titulo.MultaValorFixo ? u"1"_s : u"2"_s), u"Código da multa"_s)
        .Data(67, 74, dataMulta, u"Data da multa"_s)
        .Num(75, 89, multa ? RoundToEven(titulo.PercentualMulta * 100) : 0, u"Multa"_s)
        .Brancos(90, 99)
        .Alfa(100, 139, titulo.Mensagem.value(0), u"Mensagem 1"_s)
        .Alfa(140, 179, titulo.Mensagem.value(1), u"Mensagem 2"_s)
        .Alfa(180, 229, sacado.Email, u"E-mail do pagador"_s)
        .Brancos(230, 240);
    QString texto = p.Texto() + u"\r\n"_s + q.Texto() + u"\r\n"_s + r.Texto();

    if (!titulo.Mensagem.isEmpty()) {
        QString linhas;
        for (int i = 2; i < 7 && i < titulo.Mensagem.size(); ++i)
            linhas += doda::PadRight(titulo.Mensagem.at(i), 40, u' ');
        TDODaRegistroCNAB s = Registro(u"Segmento S CNAB 240"_s, 240);
        inicio(s, u"S"_s)
            .Fixo(18, 18, titulo.ImprimirVerso ? u"2"_s : u"3"_s, u"Tipo de impressão"_s)
            .Alfa(19, 218, linhas, u"Mensagens 3 a 7"_s)
            .Brancos(219, 240);
        texto += u"\r\n"_s + s.Texto();
    }
    return texto;
}

QString TDODaCaixaEconomica::GerarTrailerRemessaCNAB240(QStringList& linhas)
{
    TDODaRegistroCNAB l = Registro(u"Trailer de lote CNAB 240"_s, 240);
    l.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"0001"_s)
        .Fixo(8, 8, u"5"_s)
        .Brancos(9, 17)
        .Num(18, 23, QuantidadeSegmentosLote + 2, u"Quantidade de registros do lote"_s)
        .Num(24, 29, linhas.size() - 1, u"Quantidade de títulos"_s)
        .Valor(30, 46, ValorTotalLote, u"Valor dos títulos"_s)
        .Zeros(47, 52)
        .Zeros(53, 69)
        .Zeros(70, 75)
        .Zeros(76, 92)
        .Brancos(93, 123)
        .Brancos(124, 240);
    TDODaRegistroCNAB a = Registro(u"Trailer de arquivo CNAB 240"_s, 240);
    a.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"9999"_s)
        .Fixo(8, 8, u"9"_s)
        .Brancos(9, 17)
        .Fixo(18, 23, u"000001"_s)
        .Num(24, 29, QuantidadeSegmentosLote + 4, u"Quantidade de registros do arquivo"_s)
        .Brancos(30, 35)
        .Brancos(36, 240);
    QuantidadeSegmentosLote = 0;
    ValorTotalLote = platform::Currency();
    return l.Texto() + u"\r\n"_s + a.Texto();
}

// ---------------------------------------------------------------- code tables

TDODaTipoOcorrencia TDODaCaixaEconomica::CodigoParaTipoOcorrenciaRemessa(int codigo)
{
    for (const CodigoTipo& c : kRemessa)
        if (c.codigo == codigo)
            return c.tipo;
    return T::toRemessaRegistrar;
}

QString TDODaCaixaEconomica::TipoOcorrenciaRemessaParaCodigo(TDODaTipoOcorrencia tipo)
{
    for (const TipoCodigo& c : kCodigosRemessa)
        if (c.tipo == tipo)
            return QLatin1String(c.codigo);
    return u"01"_s;
}

} // namespace doda
