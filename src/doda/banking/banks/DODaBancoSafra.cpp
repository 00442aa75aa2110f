#include "DODaBancoSafra.h"

#include "DODaBancoApoio.h"

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;
using namespace apoio;
using T = TDODaTipoOcorrencia;

namespace {

const CodigoTipo kRemessa400[] = {
    {2, T::toRemessaBaixar},
    {4, T::toRemessaConcederAbatimento},
    {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento},
    {7, T::toRemessaAlterarExclusivoCliente},
    {8, T::toRemessaAlterarNumeroControle},
    {9, T::toRemessaProtestar},
    {10, T::toRemessaNaoProtestar},
    {11, T::toRemessaNaoCobrarJurosMora},
    {16, T::toRemessaCobrarJurosMora},
    {31, T::toRemessaAlterarValorTitulo},
};

const CodigoTipo kRemessa240[] = {
    {2, T::toRemessaBaixar},
    {4, T::toRemessaConcederAbatimento},
    {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento},
    {7, T::toRemessaAlterarControleParticipante},
    {8, T::toRemessaAlterarNumeroControle},
    {9, T::toRemessaProtestar},
    {10, T::toRemessaConcederDesconto},
    {11, T::toRemessaCancelarDesconto},
    {18, T::toRemessaCancelarInstrucaoProtesto},
    {31, T::toRemessaAlterarOutrosDados},
    {98, T::toRemessaNaoProtestar},
};

const CodigoTipo kSafraRetorno[] = {
    {2, T::toRetornoRegistroConfirmado},
    {3, T::toRetornoRegistroRecusado},
    {4, T::toRetornoTransferenciaCarteiraEntrada},
    {5, T::toRetornoTransferenciaCarteiraBaixa},
    {6, T::toRetornoLiquidado},
    {7, T::toRetornoLiquidadoParcialmente},
    {9, T::toRetornoBaixaAutomatica},
    {10, T::toRetornoBaixadoInstAgencia},
    {11, T::toRetornoTituloEmSer},
    {12, T::toRetornoAbatimentoConcedido},
    {13, T::toRetornoAbatimentoCancelado},
    {14, T::toRetornoVencimentoAlterado},
    {15, T::toRetornoLiquidadoEmCartorio},
    {16, T::toRetornoBaixadoFrancoPagamento},
    {17, T::toRetornoEntradaBorderoManual},
    {18, T::toRetornoAlteracaoUsoCedente},
    {19, T::toRetornoRecebimentoInstrucaoProtestar},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto},
    {21, T::toRetornoTransferenciaCedente},
    {23, T::toRetornoEncaminhadoACartorio},
    {40, T::toRetornoBaixaPorProtesto},
    {41, T::toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {42, T::toRetornoRetiradoDeCartorio},
    {43, T::toRetornoDespesaCartorio},
    {44, T::toRetornoDebitoDiretoAutorizado},
    {45, T::toRetornoDebitoDiretoNaoAutorizado},
    {51, T::toRetornoRecebimentoInstrucaoAlterarValorTitulo},
    {52, T::toRetornoAlteracaoDataEmissao},
    {53, T::toRetornoAlteracaoEspecie},
    {54, T::toRetornoAlteracaoSeuNumero},
    {60, T::toRetornoEqualizacaoVendor},
    {77, T::toRetornoRecebimentoInstrucaoAlterarJuros},
};

const Texto kSafraDescricoes[] = {
    {2, "02-ENTRADA CONFIRMADA"},
    {3, "03-ENTRADA REJEITADA"},
    {4, "04-TRANSFERÊNCIA DE CARTEIRA (ENTRADA)"},
    {5, "05-TRANSFERÊNCIA DE CARTEIRA (BAIXA)"},
    {6, "06-LIQUIDAÇÃO NORMAL"},
    {7, "07-LIQUIDAÇÃO PARCIAL"},
    {9, "09-BAIXADO AUTOMATICAMENTE"},
    {10, "10-BAIXADO CONFORME INSTRUÇÕES"},
    {11, "11-TÍTULOS EM SER (PARA ARQUIVO MENSAL)"},
    {12, "12-ABATIMENTO CONCEDIDO"},
    {13, "13-ABATIMENTO CANCELADO"},
    {14, "14-VENCIMENTO ALTERADO"},
    {15, "15-LIQUIDAÇÃO EM CARTÓRIO"},
    {16, "16-BAIXADO POR ENTREGA FRANCO DE PAGAMENTO"},
    {17, "17-ENTRADA POR BORDERO MANUAL"},
    {18, "18-ALTERACAO DE USO DO CEDENTE"},
    {19, "19-CONFIRMAÇÃO DE INSTRUÇÃO DE PROTESTO"},
    {20, "20-CONFIRMAÇÃO DE SUSTAR PROTESTO"},
    {21, "21-TRANSFERÊNCIA DE CEDENTE"},
    {23, "23-TÍTULO ENVIADO A CARTÓRIO"},
    {40, "40-BAIXA DE TÍTULO PROTESTADO"},
    {41, "41-LIQUIDAÇÃO DE TÍTULO BAIXADO"},
    {42, "42-TÍTULO RETIRADO DO CARTÓRIO"},
    {43, "43-DESPESA DE CARTÓRIO"},
    {44, "44-ACEITE DO TÍTULO DDA PELO SACADO"},
    {45, "45-NÃO ACEITE DO TÍTULO DDA PELO SACADO"},
    {51, "51-VALOR DO TÍTULO ALTERADO"},
    {52, "52-ACERTO DE DATA DE EMISSAO"},
    {53, "53-ACERTO DE COD ESPECIE DOCTO"},
    {54, "54-ALTERACAO DE SEU NUMERO"},
    {60, "60-EQUALIZACAO VENDOR"},
    {77, "77-ALT. INSTR. COBR. - JUROS"},
};

// The motives of a refused entry that the bank's manual names here; the other codes of 1 to 100
// are described by their number.
const Texto kMotivosRecusa[] = {
    {1, "001-MOEDA INVÁLIDA"},
    {11, "011-NOSSO NÚMERO FORA DA FAIXA"},
    {12, "012-CEP DE CIDADE INEXISTENTE"},
    {13, "013 - CEP FORA DE FAIXA DA CIDADE"},
    {28, "028 - NOSSO NÚMERO NÃO NUMÉRICO OU ZERADO"},
    {29, "029 - NOSSO NÚMERO COM DÍGITO DE CONTROLE ERRADO"},
    {42, "042 - ESPÉCIE DE TÍTULO INVÁLIDO"},
    {50, "050 - ABATIMENTO COM VALOR PARA OPERAÇÃO \"01\" (Entrada de Título)"},
    {57, "057 - CLIENTE BLOQUEADO (quando operação de desconto e cliente sem número; de borderô disponível)"},
    {63, "063 - Carteira inválida para Cobrança Direta"},
    {80, "080 - TÍTULO JÁ Baixado"},
    {99, "099 - INCLUSÃO DE TERCEIRA MOEDA INVÁLIDA"},
};

QString Ultimos(const QString& texto, int largura)
{
    return doda::PadLeft(texto.right(largura), largura, u'0');
}

QString UmCaractere(const QString& texto, QChar preenchimento)
{
    return texto.isEmpty() ? QString(preenchimento) : texto.left(1);
}

QString Data8(const QDate& data)
{
    return data.isValid() ? data.toString(u"ddMMyyyy"_s) : u"00000000"_s;
}

} // namespace

TDODaBancoSafra::TDODaBancoSafra(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 422;
    Digito = 7;
    TamanhoMaximoNossoNum = 9;
    TamanhoAgencia = 5;
    TamanhoConta = 8;
    TamanhoCarteira = 1;
    LayoutVersaoArquivo = 87;
    LayoutVersaoLote = 45;
    Nome = QStringLiteral("Banco Safra");
}

QString TDODaBancoSafra::CalcularDigitoNossoNumero(TDODaTitulo& titulo)
{
    const int r = CalcularModulo11(titulo.NossoNumero(), 9).resto;
    if (r == 0)
        return u"1"_s;
    return r == 1 ? u"0"_s : QString::number(11 - r);
}

QString TDODaBancoSafra::CodigoBarras44(const TDODaTitulo& titulo)
{
    const TDODaCedente& c = Cedente();
    const QString campo = u"7"_s + Ultimos(c.Agencia(), 5) + doda::PadLeft(c.Conta(), 8, u'0').trimmed()
                          + UmCaractere(c.ContaDigito, u'0') + Ultimos(titulo.NossoNumero(), 9) + u"2"_s;
    bool digitos = campo.size() == 25;
    for (const QChar ch : campo)
        digitos = digitos && ch >= u'0' && ch <= u'9';
    if (!digitos)
        throw EDODaBoleto(u"O campo livre do código de barras do Banco Safra tem de ter 25 dígitos: \"%1\""_s.arg(campo));
    const QString corpo = CalcularFatorVencimento(titulo.Vencimento())
                          + IntToStrZeroCampo(CurrencyToCents(titulo.ValorDocumento()), 10, u"Valor do documento"_s)
                          + campo;
    return u"4229"_s + CalcularDigitoModulo11(u"4229"_s + corpo) + corpo;
}

QString TDODaBancoSafra::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return Ultimos(titulo.NossoNumero(), 9);
}

QString TDODaBancoSafra::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    return Ultimos(c.Agencia(), 5) + u" / "_s + doda::PadLeft(c.Conta(), 8, u'0') + UmCaractere(c.ContaDigito, u'0');
}

TDODaTipoOcorrencia TDODaBancoSafra::CodigoParaTipoOcorrenciaRemessa(int codigo)
{
    return TipoDe(kRemessa400, codigo, T::toRemessaRegistrar);
}

// ---------------------------------------------------------------- CNAB 400 remittance

void TDODaBancoSafra::GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas)
{
    TotalValorRemessa = platform::Currency();
    QtdeTitulosRemessa = 0;
    NumeroRemessa = numeroRemessa;
    const TDODaCedente& c = Cedente();
    TDODaRegistroCNAB r = Registro(u"Header CNAB 400"_s, 400);
    r.Fixo(1, 11, u"01REMESSA01"_s)
        .Alfa(12, 26, u"COBRANCA"_s, u"Serviço"_s)
        .Fixo(27, 31, Ultimos(c.Agencia(), 5), u"Agência"_s)
        .Num(32, 39, c.Conta(), u"Conta"_s)
        .Num(40, 40, UmCaractere(c.ContaDigito, u'0'), u"Dígito da conta"_s)
        .Brancos(41, 46)
        .Alfa(47, 76, c.Nome, u"Nome da empresa"_s)
        .Fixo(77, 79, u"422"_s)
        .Alfa(80, 94, u"BANCO SAFRA"_s, u"Nome do banco"_s)
        .Data(95, 100, Boleto().Agora().date(), u"Data de gravação"_s)
        .Brancos(101, 391)
        .Num(392, 394, numeroRemessa, u"Número da remessa"_s)
        .Fixo(395, 400, u"000001"_s);
    linhas.append(Maiusculas(r.Texto()));
}

void TDODaBancoSafra::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    const TDODaSacado& s = titulo.Sacado();
    const QString ocorrencia = CodigoDe(kRemessa400, titulo.OcorrenciaOriginal().Tipo, u"01"_s);

    static const struct {
        const char* especie;
        const char* codigo;
    } especies[] = {{"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"}, {"DS", "09"}};
    QString especie = doda::PadLeft(titulo.EspecieDoc, 2, u' ');
    for (const auto& e : especies)
        if (titulo.EspecieDoc.trimmed() == QLatin1String(e.especie))
            especie = QLatin1String(e.codigo);

    const int instrucao3 = StrToIntDef(titulo.Instrucao3.trimmed(), 0);
    const QString instrucao2 = instrucao3 > 0 ? u"10"_s : doda::PadLeft(titulo.Instrucao2.trimmed(), 2, u'0');
    QString pessoa = u"03"_s;
    if (s.Pessoa == TDODaPessoa::pFisica)
        pessoa = u"01"_s;
    else if (s.Pessoa == TDODaPessoa::pJuridica)
        pessoa = u"02"_s;
    const QDate vencimento = titulo.Vencimento();
    const qint64 diasBaixa = titulo.DataBaixa.isValid() && titulo.DataBaixa > vencimento ? vencimento.daysTo(titulo.DataBaixa) : 0;
    const int tipoDesconto = int(titulo.TipoDesconto);
    const QString codigoDesconto = tipoDesconto == 1 || tipoDesconto == 2 || tipoDesconto == 3 || tipoDesconto == 5
                                       ? QString::number(tipoDesconto) : u"0"_s;
    const bool multa = ocorrencia == u"01"_s && titulo.PercentualMulta > 0
                       && (titulo.Instrucao1.startsWith(u"16"_s) || titulo.Instrucao2.startsWith(u"16"_s));
    const QString abatimentoOuMulta =
        multa ? (titulo.DataMulta.isValid() ? titulo.DataMulta.toString(u"ddMMyy"_s) : u"000000"_s)
                    + IntToStrZeroCampo(RoundToEven(titulo.PercentualMulta * 100), 4, u"Percentual de multa"_s) + u"000"_s
              : IntToStrZeroCampo(CurrencyToCents(titulo.ValorAbatimento), 13, u"Valor do abatimento"_s);

    TDODaRegistroCNAB r = Registro(u"Detalhe CNAB 400"_s, 400);
    r.Fixo(1, 1, u"1"_s)
        .Fixo(2, 3, c.TipoInscricao == TDODaPessoaCedente::pFisica ? u"01"_s : u"02"_s, u"Tipo de inscrição"_s)
        .Num(4, 17, OnlyAlphaNum(c.CNPJCPF()).toUpper(), u"CNPJ/CPF da empresa"_s)
        .Fixo(18, 22, Ultimos(c.Agencia(), 5), u"Agência"_s)
        .Num(23, 30, c.Conta(), u"Conta"_s)
        .Num(31, 31, UmCaractere(c.ContaDigito, u'0'), u"Dígito da conta"_s)
        .Brancos(32, 37)
        .Alfa(38, 62, titulo.SeuNumero, u"Seu número"_s)
        .Fixo(63, 71, Ultimos(titulo.NossoNumero(), 9), u"Nosso número"_s)
        .Brancos(72, 85)
        .Alfa(86, 91, titulo.DataMoraJuros.isValid() ? titulo.DataMoraJuros.toString(u"ddMMyy"_s) : QString(),
              u"Data de juros"_s)
        .Brancos(92, 101)
        .Fixo(102, 102, u"0"_s)
        .Fixo(103, 104, u"00"_s)
        .Brancos(105, 105)
        .Num(106, 107, instrucao3, u"Instrução 3"_s)
        .Fixo(108, 108, UmCaractere(titulo.Carteira(), u' '), u"Carteira"_s)
        .Fixo(109, 110, ocorrencia, u"Código da ocorrência"_s)
        .Alfa(111, 120, titulo.NumeroDocumento, u"Número do documento"_s)
        .Data(121, 126, vencimento, u"Vencimento"_s)
        .Valor(127, 139, titulo.ValorDocumento(), u"Valor do título"_s)
        .Fixo(140, 142, u"422"_s)
        .Fixo(143, 147, u"00000"_s)
        .Fixo(148, 149, especie.left(2), u"Espécie"_s)
        .Fixo(150, 150, titulo.Aceite == TDODaAceiteTitulo::atSim ? u"A"_s : u"N"_s, u"Aceite"_s)
        .Data(151, 156, titulo.DataDocumento, u"Data de emissão"_s)
        .Num(157, 158, titulo.Instrucao1.trimmed(), u"Instrução 1"_s)
        .Num(159, 160, instrucao2, u"Instrução 2"_s)
        .Num(161, 173, RoundToEven(titulo.ValorMoraJuros * 100), u"Juros"_s)
        .Data(174, 179, titulo.DataDesconto, u"Data do desconto"_s)
        .Valor(180, 192, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Valor(193, 205, titulo.ValorIOF, u"Valor do IOF"_s)
        .Fixo(206, 218, abatimentoOuMulta, u"Abatimento ou multa"_s)
        .Fixo(219, 220, pessoa, u"Tipo de inscrição do pagador"_s)
        .Num(221, 234, OnlyAlphaNum(s.CNPJCPF).toUpper(), u"CNPJ/CPF do pagador"_s)
        .Alfa(235, 274, s.NomeSacado, u"Nome do pagador"_s)
        .Alfa(275, 314, s.Logradouro + u' ' + s.Numero, u"Endereço do pagador"_s)
        .Alfa(315, 324, s.Bairro, u"Bairro do pagador"_s)
        .Brancos(325, 326)
        // The CEP's digits: a hyphen typed in it would push the last digit out of the field.
        .Alfa(327, 334, OnlyNumber(s.CEP), u"CEP do pagador"_s)
        .Alfa(335, 349, s.Cidade, u"Cidade do pagador"_s)
        .Alfa(350, 351, s.UF, u"UF do pagador"_s)
        .Alfa(352, 381, s.SacadoAvalista().NomeAvalista, u"Sacador avalista"_s)
        .Num(382, 384, diasBaixa, u"Dias para baixa"_s)
        .Brancos(385, 387)
        .Fixo(388, 388, codigoDesconto, u"Tipo de desconto"_s)
        .Fixo(389, 391, u"422"_s)
        .Num(392, 394, NumeroRemessa, u"Número da remessa"_s)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(r.Texto());
    TotalValorRemessa = TotalValorRemessa + titulo.ValorDocumento();
    ++QtdeTitulosRemessa;
}

void TDODaBancoSafra::GerarTrailerRemessaCNAB400(QStringList& linhas)
{
    TDODaRegistroCNAB r = Registro(u"Trailer CNAB 400"_s, 400);
    r.Fixo(1, 1, u"9"_s)
        .Brancos(2, 368)
        .Num(369, 376, QtdeTitulosRemessa, u"Quantidade de títulos"_s)
        .Valor(377, 391, TotalValorRemessa, u"Valor total"_s)
        .Num(392, 394, NumeroRemessa, u"Número da remessa"_s)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(Maiusculas(r.Texto()));
}

// ---------------------------------------------------------------- CNAB 240 remittance

QString TDODaBancoSafra::GerarHeaderRemessaCNAB240(int numeroRemessa)
{
    QtdeRegistrosLote = 0;
    QtdeTitulosSimples = QtdeTitulosVinculada = QtdeTitulosCaucionada = QtdeTitulosDescontada = 0;
    ValorTitulosSimples = ValorTitulosVinculada = ValorTitulosCaucionada = ValorTitulosDescontada = platform::Currency();
    NumeroRemessa = numeroRemessa;

    const TDODaBoleto& boleto = Boleto();
    const TDODaCedente& c = Cedente();
    const QDateTime agora = boleto.Agora();
    const QString inscricao = c.TipoInscricao == TDODaPessoaCedente::pFisica ? u"1"_s : u"2"_s;
    const QString documento = OnlyAlphaNum(c.CNPJCPF()).toUpper().trimmed();
    const QString agencia = doda::PadRight(c.Agencia(), 5, u'0');

    TDODaRegistroCNAB a = Registro(u"Header de arquivo CNAB 240"_s, 240);
    a.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"0000"_s)
        .Fixo(8, 8, u"0"_s)
        .Brancos(9, 17)
        .Fixo(18, 18, inscricao, u"Tipo de inscrição"_s)
        .Num(19, 32, documento, u"CNPJ/CPF"_s)
        .Brancos(33, 52)
        .Alfa(53, 57, agencia, u"Agência"_s)
        .Brancos(58, 58)
        .Num(59, 70, c.Conta(), u"Conta"_s)
        .Alfa(71, 71, c.ContaDigito, u"Dígito da conta"_s)
        .Brancos(72, 72)
        .Alfa(73, 102, c.Nome, u"Nome da empresa"_s)
        .Alfa(103, 132, u"BANCO SAFRA S/A"_s, u"Nome do banco"_s)
        .Brancos(133, 142)
        .Fixo(143, 143, u"1"_s)
        .Data(144, 151, agora.date(), u"Data de geração"_s)
        .Fixo(152, 157, agora.time().toString(u"hhmmss"_s), u"Hora de geração"_s)
        .Num(158, 163, numeroRemessa, u"Número da remessa"_s)
        .Num(164, 166, LayoutVersaoArquivo, u"Versão do layout do arquivo"_s)
        .Fixo(167, 171, u"01600"_s)
        .Brancos(172, 240);

    TDODaRegistroCNAB l = Registro(u"Header de lote CNAB 240"_s, 240);
    l.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"0001"_s)
        .Fixo(8, 8, u"1"_s)
        .Fixo(9, 9, u"R"_s)
        .Fixo(10, 11, u"01"_s)
        .Brancos(12, 13)
        .Num(14, 16, LayoutVersaoLote, u"Versão do layout do lote"_s)
        .Brancos(17, 17)
        .Fixo(18, 18, inscricao, u"Tipo de inscrição"_s)
        .Num(19, 33, documento, u"CNPJ/CPF"_s)
        .Brancos(34, 53)
        .Alfa(54, 58, agencia, u"Agência"_s)
        .Brancos(59, 59)
        .Num(60, 71, c.Conta(), u"Conta"_s)
        .Alfa(72, 72, c.ContaDigito, u"Dígito da conta"_s)
        .Brancos(73, 73)
        .Alfa(74, 103, c.Nome, u"Nome da empresa"_s)
        .Brancos(104, 183)
        .Num(184, 191, numeroRemessa, u"Número da remessa"_s)
        .Data(192, 199, agora.date(), u"Data de gravação"_s)
        .Fixo(200, 207, Data8(boleto.DataCreditoLanc), u"Data do crédito"_s)
        .Brancos(208, 240);
    return Maiusculas(a.Texto() + u"\r\n"_s + l.Texto());
}

QString TDODaBancoSafra::GerarDetalheRemessaCNAB240(TDODaTitulo& titulo)
{
    const TDODaCedente& c = Cedente();
    const TDODaSacado& s = titulo.Sacado();
    const TDODaSacadoAvalista& a = s.SacadoAvalista();

    const QString movimento = CodigoDe(kRemessa240, titulo.OcorrenciaOriginal().Tipo, u"01"_s);
    auto tipoPessoa = [](TDODaPessoa p) {
        switch (p) {
        case TDODaPessoa::pFisica: return u"1"_s;
        case TDODaPessoa::pJuridica: return u"2"_s;
        default: return u"9"_s;
        }
    };
    const QString tipoAvalista = a.CNPJCPF.isEmpty() ? u"0"_s : tipoPessoa(a.Pessoa);

    static const struct {
        const char* especie;
        const char* codigo;
    } especies[] = {{"DM", "02"}, {"DS", "04"}, {"NP", "12"}, {"NR", "13"}, {"RC", "17"}, {"AP", "20"}, {"CH", "97"}, {"ND", "98"}};
    QString especie;
    const QString especieDoc = titulo.EspecieDoc.trimmed();
    for (const auto& e : especies) {
        if (especieDoc == QLatin1String(e.especie))
            especie = QLatin1String(e.codigo);
        else if (titulo.EspecieDoc == QLatin1String(e.codigo))
            especie = titulo.EspecieDoc;
    }
    if (especie.isEmpty())
        throw platform::Exception(u"Espécie de documento informada incorretamente!"_s);

    QString carteira = u"1"_s;
    switch (c.CaracTitulo) {
    case TDODaCaracTitulo::tcVinculada:
        carteira = u"5"_s;
        ++QtdeTitulosVinculada;
        ValorTitulosVinculada = ValorTitulosVinculada + titulo.ValorDocumento();
        break;
    case TDODaCaracTitulo::tcCaucionada:
        carteira = u"3"_s;
        ++QtdeTitulosCaucionada;
        ValorTitulosCaucionada = ValorTitulosCaucionada + titulo.ValorDocumento();
        break;
    case TDODaCaracTitulo::tcDescontada:
        carteira = u"4"_s;
        ++QtdeTitulosDescontada;
        ValorTitulosDescontada = ValorTitulosDescontada + titulo.ValorDocumento();
        break;
    default:
        // Simple collection, and the kinds the bank names no code for.
        ++QtdeTitulosSimples;
        ValorTitulosSimples = ValorTitulosSimples + titulo.ValorDocumento();
        break;
    }
    const QString cadastramento = c.TipoCarteira == TDODaTipoCarteira::tctRegistrada ? u"1"_s : u"2"_s;
    const QString emissao = c.ResponEmissao == TDODaResponEmissao::tbBancoEmite ? u"1"_s : u"2"_s;
    const QString distribuicao = c.IdentDistribuicao == TDODaIdentDistribuicao::tbBancoDistribui ? u"1"_s : u"2"_s;
    const QString tipoDocumento = c.TipoDocumento == TDODaTipoDocumento::Escritural ? u"2"_s : u"1"_s;

    QString codigoMora = u"3"_s, dataMora = u"00000000"_s, valorMora = QString(15, u'0');
    if (titulo.ValorMoraJuros > 0) {
        codigoMora = titulo.CodigoMora().isEmpty() ? u"1"_s : titulo.CodigoMora().left(1);
        dataMora = Data8(titulo.DataMoraJuros);
        valorMora = codigoMora == u"2"_s ? FormatarValorMoraJuros(15, titulo)
                                         : IntToStrZeroCampo(RoundToEven(titulo.ValorMoraJuros * 100), 15, u"Juros"_s);
    }
    const int tipoDesconto = int(titulo.TipoDesconto);
    const QString codigoDesconto = tipoDesconto <= 2 ? QString::number(tipoDesconto) : u"0"_s;
    const QString dataDesconto = Positivo(titulo.ValorDesconto) ? Data8(titulo.DataDesconto) : u"00000000"_s;

    QString tipoDias = u"0"_s;
    if (titulo.TipoDiasProtesto() == TDODaTipoDias::diCorridos)
        tipoDias = u"1"_s;
    else if (titulo.TipoDiasProtesto() == TDODaTipoDias::diUteis)
        tipoDias = u"2"_s;
    QString diasProtesto = u"00"_s;
    if (titulo.DataProtesto().isValid() && titulo.DiasDeProtesto() > 0) {
        static const QStringList mantidos{u"1"_s, u"2"_s, u"4"_s, u"5"_s, u"8"_s, u"9"_s};
        if (!mantidos.contains(titulo.Instrucao1))
            titulo.Instrucao1 = tipoDias;
        diasProtesto = IntToStrZeroCampo(titulo.DiasDeProtesto(), 2, u"Dias de protesto"_s);
    } else {
        titulo.Instrucao1 = u"3"_s;
    }
    const qint64 diasBaixa = titulo.DataBaixa.isValid() ? std::abs(titulo.Vencimento().daysTo(titulo.DataBaixa)) : 0;
    const QString agencia = doda::PadRight(c.Agencia(), 5, u'0');
    const QString nosso = titulo.NossoNumero();

    auto inicio = [&](TDODaRegistroCNAB& r, const QString& segmento) -> TDODaRegistroCNAB& {
        ++QtdeRegistrosLote;
        return apoio::InicioSegmento(r, Numero, QtdeRegistrosLote, segmento, movimento);
    };

    TDODaRegistroCNAB p = Registro(u"Segmento P CNAB 240"_s, 240);
    inicio(p, u"P"_s)
        .Alfa(18, 22, agencia, u"Agência"_s)
        .Alfa(23, 23, c.AgenciaDigito, u"Dígito da agência"_s)
        .Num(24, 35, c.Conta(), u"Conta"_s)
        .Alfa(36, 36, c.ContaDigito, u"Dígito da conta"_s)
        .Brancos(37, 37)
        .Alfa(38, 57, nosso, u"Nosso número"_s)
        .Alfa(58, 58, titulo.Carteira(), u"Carteira"_s)
        .Fixo(59, 59, cadastramento, u"Forma de cadastramento"_s)
        .Fixo(60, 60, tipoDocumento, u"Tipo de documento"_s)
        .Fixo(61, 61, LayoutVersaoLote == 60 ? emissao : carteira, u"Emissão ou carteira"_s)
        .Fixo(62, 62, LayoutVersaoLote == 60 ? distribuicao : u"2"_s, u"Distribuição"_s)
        .Alfa(63, 77, titulo.NumeroDocumento.isEmpty() ? nosso : titulo.NumeroDocumento, u"Número do documento"_s)
        .Data(78, 85, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(86, 100, titulo.ValorDocumento(), u"Valor do título"_s)
        .Alfa(101, 105, agencia, u"Agência cobradora"_s)
        .Brancos(106, 106)
        .Fixo(107, 108, especie, u"Espécie"_s)
        .Fixo(109, 109, titulo.Aceite == TDODaAceiteTitulo::atSim ? u"A"_s : u"N"_s, u"Aceite"_s)
        .Data(110, 117, titulo.DataDocumento, u"Data de emissão"_s)
        .Fixo(118, 118, codigoMora, u"Código de juros"_s)
        .Fixo(119, 126, dataMora, u"Data de juros"_s)
        .Fixo(127, 141, valorMora, u"Juros"_s)
        .Fixo(142, 142, codigoDesconto, u"Código do desconto"_s)
        .Fixo(143, 150, dataDesconto, u"Data do desconto"_s)
        .Valor(151, 165, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Valor(166, 180, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(181, 195, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Alfa(196, 220, titulo.SeuNumero, u"Seu número"_s)
        .Alfa(221, 221, titulo.Instrucao1, u"Código de protesto"_s)
        .Fixo(222, 223, diasProtesto, u"Dias de protesto"_s)
        .Alfa(224, 224, titulo.Instrucao2.trimmed(), u"Instrução 2"_s)
        .Num(225, 227, diasBaixa, u"Dias para baixa"_s)
        .Fixo(228, 229, u"09"_s)
        .Zeros(230, 239)
        .Brancos(240, 240);
    QString texto = p.Texto();
    if (movimento != u"01"_s)
        return texto;

    const QString cep = OnlyNumber(s.CEP);
    TDODaRegistroCNAB q = Registro(u"Segmento Q CNAB 240"_s, 240);
    inicio(q, u"Q"_s)
        .Fixo(18, 18, tipoPessoa(s.Pessoa), u"Tipo de inscrição do pagador"_s)
        .Num(19, 33, OnlyAlphaNum(s.CNPJCPF).toUpper().trimmed(), u"CNPJ/CPF do pagador"_s)
        .Alfa(34, 73, s.NomeSacado.trimmed(), u"Nome do pagador"_s)
        .Alfa(74, 113, s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento, u"Endereço do pagador"_s)
        .Alfa(114, 128, s.Bairro.trimmed(), u"Bairro do pagador"_s)
        .Num(129, 133, cep.left(5), u"CEP do pagador"_s)
        .Num(134, 136, cep.mid(5, 3), u"Sufixo do CEP"_s)
        .Alfa(137, 151, s.Cidade.trimmed(), u"Cidade do pagador"_s)
        .Alfa(152, 153, s.UF, u"UF do pagador"_s)
        .Fixo(154, 154, tipoAvalista, u"Tipo de inscrição do sacador avalista"_s)
        // The document's digits: its dots and slashes would push digits out of the field.
        .Num(155, 169, OnlyAlphaNum(a.CNPJCPF).toUpper(), u"CNPJ/CPF do sacador avalista"_s)
        .Alfa(170, 209, a.NomeAvalista, u"Nome do sacador avalista"_s)
        .Num(210, 212, Numero, u"Banco"_s)
        .Alfa(213, 232, nosso, u"Nosso número"_s)
        .Brancos(233, 240);

    const bool multa = titulo.PercentualMulta > 0;
    QString mensagem;
    if (!titulo.Mensagem.isEmpty())
        mensagem = doda::PadRight(titulo.Mensagem.at(0), 40, u' ') + doda::PadRight(titulo.Mensagem.value(1), 40, u' ');
    TDODaRegistroCNAB r = Registro(u"Segmento R CNAB 240"_s, 240);
    inicio(r, u"R"_s)
        .Fixo(18, 18, u"0"_s)
        .Zeros(19, 26)
        .Zeros(27, 41)
        .Fixo(42, 42, u"0"_s)
        .Zeros(43, 50)
        .Zeros(51, 65)
        .Fixo(66, 66, !multa ? u"0"_s : (titulo.MultaValorFixo ? u"1"_s : u"2"_s), u"Código da multa"_s)
        .Fixo(67, 74, multa ? Data8(titulo.DataMulta) : u"00000000"_s, u"Data da multa"_s)
        .Num(75, 89, multa ? RoundToEven(titulo.PercentualMulta * 100) : 0, u"Multa"_s)
        .Brancos(90, 99)
        .Alfa(100, 179, mensagem, u"Mensagens"_s)
        .Brancos(180, 240);
    return texto + u"\r\n"_s + q.Texto() + u"\r\n"_s + r.Texto();
}

QString TDODaBancoSafra::GerarTrailerRemessaCNAB240(QStringList&)
{
    TDODaRegistroCNAB l = Registro(u"Trailer de lote CNAB 240"_s, 240);
    l.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"0001"_s)
        .Fixo(8, 8, u"5"_s)
        .Brancos(9, 17)
        .Num(18, 23, QtdeRegistrosLote + 2, u"Quantidade de registros do lote"_s)
        .Num(24, 29, QtdeTitulosSimples, u"Títulos em cobrança simples"_s)
        .Valor(30, 46, ValorTitulosSimples, u"Valor em cobrança simples"_s)
        .Num(47, 52, QtdeTitulosVinculada, u"Títulos em cobrança vinculada"_s)
        .Valor(53, 69, ValorTitulosVinculada, u"Valor em cobrança vinculada"_s)
        .Num(70, 75, QtdeTitulosCaucionada, u"Títulos em cobrança caucionada"_s)
        .Valor(76, 92, ValorTitulosCaucionada, u"Valor em cobrança caucionada"_s)
        .Num(93, 98, QtdeTitulosDescontada, u"Títulos em cobrança descontada"_s)
        .Valor(99, 115, ValorTitulosDescontada, u"Valor em cobrança descontada"_s)
        .Brancos(116, 240);
    TDODaRegistroCNAB a = Registro(u"Trailer de arquivo CNAB 240"_s, 240);
    a.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"9999"_s)
        .Fixo(8, 8, u"9"_s)
        .Brancos(9, 17)
        .Fixo(18, 23, u"000001"_s)
        .Num(24, 29, QtdeRegistrosLote + 4, u"Quantidade de registros do arquivo"_s)
        .Fixo(30, 35, u"000000"_s)
        .Brancos(36, 240);
    return l.Texto() + u"\r\n"_s + a.Texto();
}

// ---------------------------------------------------------------- code tables

TDODaTipoOcorrencia TDODaBancoSafra::CodigoParaTipoOcorrencia(int codigo)
{
    return TipoDe(kSafraRetorno, codigo, T::toRetornoOutrasOcorrencias);
}

QString TDODaBancoSafra::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    return CodigoDe(kSafraRetorno, tipo, u"02"_s);
}

QString TDODaBancoSafra::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    return TextoDe(kSafraDescricoes, TipoOcorrenciaParaCodigo(tipo).toInt());
}

QString TDODaBancoSafra::DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo)
{
    if (tipo != T::toRetornoRegistroRecusado)
        return QString();
    const QString texto = TextoDe(kMotivosRecusa, motivo);
    return texto.isEmpty() ? doda::PadLeft(QString::number(motivo), 3, u'0') + u" - Outros Motivos"_s : texto;
}

// ---------------------------------------------------------------- return files

void TDODaBancoSafra::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const RestaurarLayout restaurar(*this);
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Num(77, 79, -1) != Numero)
        throw platform::Exception(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    ConferirTrailer(linhas, boleto.NomeArqRetorno, false);

    const QString codigoEmpresa = h.Alfa(27, 40).trimmed();
    const QString nome = h.Alfa(47, 76).trimmed();
    boleto.DataArquivo = DataDe(h, 95, 100);
    boleto.NumeroArquivo = h.Num(392, 394);

    const TDODaLinhaCNAB d1(linhas.at(1), 1);
    const QString agencia = d1.Alfa(18, 22).trimmed();
    const QString agenciaDigito = d1.Alfa(22, 22).trimmed();
    const QString conta = d1.Alfa(23, 22 + TamanhoConta).trimmed();
    const QString contaDigito = d1.Alfa(31, 31);
    const QString documento = d1.Alfa(4, 17);
    ValidarCedenteRetorno(agencia, conta, QString(), false);
    if (!boleto.LeCedenteRetorno && doda::PadLeft(cedente.CodigoCedente, 14, u'0') != codigoEmpresa)
        throw platform::Exception(u"Código da Empresa do arquivo inválido"_s);
    cedente.TipoInscricao = d1.Num(2, 3) == 1 ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;
    if (boleto.LeCedenteRetorno) {
        try {
            cedente.SetCNPJCPF(documento);
        } catch (const EDODaBoleto&) {
        }
        cedente.CodigoCedente = codigoEmpresa;
        cedente.Nome = nome;
        cedente.SetAgencia(agencia);
        cedente.AgenciaDigito = agenciaDigito;
        cedente.SetConta(conta);
        cedente.ContaDigito = contaDigito;
    }
    boleto.LimparListadeBoletos();

    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const TDODaLinhaCNAB l(linhas.at(i), i);
        if (l.Alfa(1, 1) != u"1"_s)
            continue;
        TDODaTitulo& titulo = boleto.AdicionarTitulo();
        titulo.SeuNumero = l.Alfa(38, 62);
        titulo.SetCarteira(l.Alfa(108, 108));
        titulo.SetNossoNumero(l.Alfa(63, 71));
        const int ocorrencia = l.Num(109, 110);
        titulo.OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(ocorrencia);
        titulo.DataOcorrencia = DataDe(l, 111, 116);
        if (ocorrencia == 3) {
            const QString motivo = l.Alfa(105, 107);
            AdicionarMotivo(titulo, motivo, DescricaoMotivoRejeicao(T::toRetornoRegistroRecusado, StrToIntDef(motivo, 0)));
        }
        titulo.NumeroDocumento = l.Alfa(117, 126);
        if (l.Alfa(147, 148) != u"00"_s)
            titulo.SetVencimento(DataDe(l, 147, 152));
        titulo.SetValorDocumento(l.Valor(153, 165));
        titulo.EspecieDoc = l.Alfa(174, 175);
        titulo.ValorDespesaCobranca = l.Valor(176, 188);
        titulo.ValorOutrasDespesas = l.Valor(189, 201);
        titulo.ValorIOF = l.Valor(215, 227);
        titulo.ValorAbatimento = l.Valor(228, 240);
        titulo.ValorDesconto = l.Valor(241, 253);
        titulo.ValorRecebido = l.Valor(254, 266);
        titulo.ValorMoraJuros = l.Valor(267, 279).toDouble();
        titulo.ValorOutrosCreditos = l.Valor(280, 292);
        if (l.Alfa(296, 297) != u"00"_s)
            titulo.DataCredito = DataDe(l, 296, 301);
    }
}

void TDODaBancoSafra::LerArquivoRetornoCNAB240(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const RestaurarLayout restaurar(*this);
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Num(1, 3, -1) != Numero)
        throw platform::Exception(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    ConferirTrailer(linhas, boleto.NomeArqRetorno, true);
    boleto.DataArquivo = DataDe(h, 144, 151);
    boleto.NumeroArquivo = h.Num(158, 163);
    const QString nome = h.Alfa(73, 102).trimmed();
    const QString documento = OnlyAlphaNum(h.Alfa(19, 32));
    QString convenio = h.Alfa(33, 41).trimmed();
    while (convenio.startsWith(u'0'))
        convenio.remove(0, 1);
    ValidarCedenteRetorno(QString(), QString(), documento, false);
    if (boleto.LeCedenteRetorno) {
        cedente.TipoInscricao = h.Alfa(18, 18) == u"1"_s ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;
        cedente.Nome = nome;
        cedente.SetCNPJCPF(documento);
        cedente.Convenio = convenio;
        cedente.SetAgencia(h.Alfa(53, 57).trimmed());
        cedente.AgenciaDigito = h.Alfa(58, 58).trimmed();
        cedente.SetConta(h.Alfa(59, 70).trimmed());
        cedente.ContaDigito = h.Alfa(71, 71).trimmed();
    }
    boleto.LimparListadeBoletos();

    TDODaTitulo* titulo = nullptr;
    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const TDODaLinhaCNAB l(linhas.at(i), i);
        if (l.Alfa(8, 8) != u"3"_s)
            continue;
        const QString segmento = l.Alfa(14, 14);
        if (segmento == u"T"_s) {
            titulo = &boleto.AdicionarTitulo();
            titulo->SeuNumero = l.Alfa(106, 130);
            titulo->NumeroDocumento = l.Alfa(59, 73);
            titulo->SetCarteira(l.Alfa(58, 58));
            if (l.Num(74, 81) != 0)
                titulo->SetVencimento(DataDe(l, 74, 81));
            titulo->SetValorDocumento(l.Valor(82, 96));
            titulo->SetNossoNumero(l.Alfa(38, 37 + TamanhoMaximoNossoNum));
            titulo->ValorDespesaCobranca = l.Valor(199, 213);
            titulo->OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(l.Num(16, 17));
            for (int m = 0; m < 5; ++m) {
                const QString motivo = l.Alfa(214 + 2 * m, 215 + 2 * m);
                if (!motivo.trimmed().isEmpty())
                    AdicionarMotivo(*titulo, motivo,
                                    DescricaoMotivoRejeicao(titulo->OcorrenciaOriginal().Tipo, StrToIntDef(motivo, 0)));
            }
        } else if (segmento == u"U"_s && titulo) {
            titulo->ValorIOF = l.Valor(63, 77);
            titulo->ValorAbatimento = l.Valor(48, 62);
            titulo->ValorDesconto = l.Valor(33, 47);
            titulo->ValorMoraJuros = l.Valor(18, 32).toDouble();
            titulo->ValorOutrosCreditos = l.Valor(123, 137);
            titulo->ValorOutrasDespesas = l.Valor(108, 122);
            titulo->ValorPago = l.Valor(78, 92);
            titulo->ValorRecebido = l.Valor(93, 107);
            if (l.Num(138, 145) != 0)
                titulo->DataOcorrencia = DataDe(l, 138, 145);
            if (l.Num(146, 153) != 0)
                titulo->DataCredito = DataDe(l, 146, 153);
        }
    }
}

} // namespace doda
