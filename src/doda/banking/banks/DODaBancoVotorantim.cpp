#include "DODaBancoVotorantim.h"

#include "DODaBancoApoio.h"

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;
using namespace apoio;
using T = TDODaTipoOcorrencia;

namespace {

const Ocorrencia kVotorantimOcorrencias[] = {
    {2, T::toRetornoRegistroConfirmado, "02-ENTRADA CONFIRMADA"},
    {3, T::toRetornoRegistroRecusado, "03-ENTRADA REJEITADA"},
    {6, T::toRetornoLiquidado, "06-LIQUIDAÇÃO NORMAL"},
    {7, T::toRetornoLiquidadoParcialmente, "07-LIQUIDAÇÃO PARCIAL"},
    {8, T::toRetornoLiquidadoEmCartorio, "08-LIQUIDAÇÃO EM CARTÓRIO"},
    {9, T::toRetornoBaixaAutomatica, "09-BAIXA SIMPLES"},
    {12, T::toRetornoAbatimentoConcedido, "12-ABATIMENTO CONCEDIDO"},
    {14, T::toRetornoVencimentoAlterado, "14-VENCIMENTO ALTERADO"},
    {16, T::toRetornoInstrucaoRejeitada, "16-INSTRUÇÕES REJEITADAS"},
    {19, T::toRetornoConfInstrucaoProtesto, "19-CONFIRMAÇÃO DA INSTRUÇÃO DE PROTESTO"},
    {20, T::toRetornoConfInstrucaoSustacaoProtesto, "20-CONFIRMAÇÃO DA INSTRUÇÃO DE SUSTAÇÃO DE PROTESTO"},
    {21, T::toRetornoConfInstrucaoNaoProtestar, "21-CONFIRMAÇÃO DA INSTRUÇÃO DE NÃO PROTESTAR"},
    {22, T::toRetornoConfInstrucaoNaoBaixarAutomaticamente,
     "22-CONFIRMAÇÃO DA INSTRUÇÃO DE NÃO BAIXAR AUTOMATICAMENTE"},
    {23, T::toRetornoEncaminhadoACartorio, "23-PROTESTO ENVIADO A CARTÓRIO"},
    {24, T::toRetornoConfAlteracaoDiasBaixaAutomatica, "24-CONFIRMAÇÃO DE ALTERAÇÃO DE DIAS PARA BAIXA AUTOMATICA"},
    {25, T::toRetornoConfirmacaoCancelamentoBaixaAutomatica, "25-CONFIRMAÇÃO DE CANCELAMENTO DE BAIXA AUTOMATICA"},
    {26, T::toRetornoConfirmacaoAlteracaoValorNominal, "26-CONFIRMAÇÃO DE ALTERAÇÃO DO VALOR NOMINAL"},
    {27, T::toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual,
     "27-CONFIRMAÇÃO DE ALTERAÇÃO DE VALOR/PERCENTUAL MINIMO"},
    {28, T::toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual,
     "28-CONFIRMAÇÃO DE ALTERAÇÃO DE VALOR/PERCENTUAL MAXIMO"},
    {29, T::toRetornoConfirmacaoAlteracaoValorpercentualMinimoMaximo,
     "29-CONFIRMAÇÃO DE ALTERAÇÃO DE VALOR/PERCENTUAL MÍNIMO E MAXIMO"},
    {32, T::toRetornoBaixaPorProtesto, "32-BAIXA POR TER SIDO PROTESTADO"},
    {33, T::toRetornoConfirmacaoProtesto, "33-CONFIRMAÇÃO DE PROTESTO"},
    {34, T::toRetornoConfirmacaoSustacao, "34-CONFIRMAÇÃO DE SUSTAÇÃO"},
    {35, T::toRetornoProtestoSustadoJudicialmente, "35-PROTESTO SUSTADO JUDICIALMENTE"},
    {47, T::toRetornoTransferenciaCarteira, "47-TRANSFERÊNCIA DE CARTEIRA"},
    {48, T::toRetornoAlteracaoPercentualMinimoMaximo, "48-ALTERAÇÃO DE PERCENTUAL MÍNIMO/ MÁXIMO"},
    {49, T::toRetornoAlteracaoPercentualMinimo, "49-ALTERAÇÃO DE PERCENTUAL MÍNIMO"},
    {50, T::toRetornoAlteracaoPercentualMaximo, "50-ALTERAÇÃO DE PERCENTUAL MÁXIMO"},
    {51, T::toRetornoAlteracaoQuantidadeParcela, "51-ALTERAÇÃO DA QUANTIDADE DE PARCELAS"},
    // The instruction kind of its own has code 18, but the bank's 18 reads back as 24's kind.
    {18, T::toRetornoConfInstrucaoAlteracaoDiasBaixaAutomatica,
     "18-CONFIRMAÇÃO DA INSTRUÇÃO DE ALTERAÇÃO DE DIAS PARA BAIXA AUTOMATICA"},
};

const Texto kRecusado[] = {
    {1, "001-VALOR DO ABATIMENTO INVÁLIDO"},
    {2, "002-AGENCIA ENCARREGADA DA COBRANCA EM BRANCO OU INVÁLIDO"},
    {3, "003-BAIRRO DO SACADO EM BRANCO OU INVÁLIDO"},
    {4, "004-CARTEIRA INVÁLIDA"},
    {5, "005-CEP NÃO NUMÉRICO OU INVALIDO"},
    {6, "006-CIDADE DO SACADO EM BRANCO OU INVÁLIDO"},
    {7, "007-INAPTO CNPJ DO CEDENTE INAPTO"},
    {8, "008-CNPJ/CPF DO SACADO NÃO NUMÉRICO OU IGUAL A ZEROS"},
    {9, "009-MENSAGEM DE COBRANÇA EM BRANCO OU INVÁLIDA PARA REGISTRO DO TIPO 7"},
    {10, "010-DATA DE EMISSÃO DE TITULO EM BRANCO OU INVÁLIDO"},
    {11, "011-DATA DE MORA EM BRANCO OU INVÁLIDO"},
    {12, "012-DATA DE MULTA INVALIDA/INFERIOR AO VENCIMENTO DO TÍTULO"},
    {13, "013-INVALIDA/FORA DE PRAZO DE OPERAÇÃO (MÍNIMO OU MÁXIMO)"},
    {14, "014-DATA LIMITE PARA CONCESSÃO DE DESCONTO INVÁLIDO"},
    {15, "015-SIGLA DO ESTADO INVÁLIDA"},
    {16, "016-CEP INCOMPATÍVEL COM A SIGLA DO ESTADO"},
    {17, "017-IDENTIFICA A ESPECIE DO TITULO EM BRANCO OU INVÁLIDO"},
    {18, "018-IDENTIFICAÇÃO DO TIPO INSCRIÇÃO DO SACADO EM BRANCO OU INVÁLIDO"},
    {19, "019-INSTRUÇÃO DE COBRANCA INVÁLIDA"},
    {20, "020-JUROS DE MORA MAIOR QUE O PERMITIDO"},
    {21, "021-LOGRADOURO NÃO INFORMADO OU DESLOCADO"},
    {22, "022-NOME DO SACADO NÃO INFORMADO OU DESLOCADO"},
    {23, "023-NOSSO NÚMERO JÁ REGISTRADO OU INVÁLIDO"},
    {24, "024-NUMERO DA INSCRIÇÃO DO SACADO EM BRANCO OU INVÁLIDO"},
    {25, "025-NUMERO DE INSCRIÇÃO DA EMPRESA EM BRANCO OU INVÁLIDO"},
    {26, "026-OCORRÊNCIA INVÁLIDA"},
    {27, "027-PRAZO PARA PROTESTO EM BRANCO OU INVÁLIDO"},
    {28, "028-NOME NÃO INFORMADO OU DESLOCADO (BANCOS CORRESPONDENTES)"},
    {29, "029-SEU NUMERO EM BRANCO"},
    {30, "030-VALOR DE MULTA INVÁLIDO OU MAIOR QUE O PERMITIDO"},
    {31, "031-VALOR DE MORA POR DIA DE ATRASO EM BRANCO OU INVÁLIDO"},
    {32, "032-VALOR DO ABATIMENTO A SER CONCEDIDO INVÁLIDO"},
    {33, "033-VALOR DE DESCONTO A SER CONCEDIDO INVÁLIDO"},
    {34, "034-VALOR DO ABATIMENTO A SER CONCEDIDO INVÁLIDO"},
    {35, "035-VALOR NOMINAL DO TITULO EM BRANCO OU INVÁLIDO"},
    {36, "036-VALOR DE ABATIMENTO INVÁLIDO"},
    {37, "037-VALOR NOMINAL INVÁLIDO"},
    {38, "038-DATA DE PRORROGAÇÃO INVÁLIDA"},
    {39, "039-DATA DE VENCIMENTO MENOR QUE A DATA ATUAL OU INVÁLIDA"},
    {40, "040-VALOR MINIMO INVÁLIDO"},
    {41, "041-VALOR MAXIMO INVÁLIDO"},
    {42, "042-VALOR MINIMO E/O MAXIMO INVÁLIDO(S)"},
    {43, "043-TITULO JÁ BAIXADO, LIQUIDADO, COM INSTRUÇÃO DE PROTESTO OU RECUSADA PELO BANCO"},
    {44, "044-NUMERO DE DIAS PARA BAIXA AUTOMÁTICA INVÁLIDO"},
    {45, "045-TITULO SEM INSTRUÇÃO DE PROTESTO OU BAIXADO/LIQUIDADO"},
    {46, "046-SUSTAÇÃO DE PROTESTO NÃO PERMITIDA PARA O TITULO"},
    {47, "047-TITULO SEM INSTRUÇÃO E BAIXA AUTOMÁTICA OU JÁ BAIXADO/LIQUIDADO"},
    {48, "048-RECUSADO CARTÓRIO SEM CUSTAS"},
    {49, "049-RECUSADO CARTÓRIO COM CUSTAS"},
    {50, "050-CONVÊNIO SEM CÓDIGO DO BOLETO PERSONALIZADO CADASTRADO OU CÓDIGO INFORMADO DIFERENTE DO CADASTRADO"},
    {51, "051-PROTESTO RECUSADO PELO CARTÓRIO"},
    {52, "052-QUANTIDADE DE PARCELAS INVÁLIDA"},
    {53, "053-ARQUIVO EXCEDEU A QUANTIDADE DE LINHAS PERMITIDAS"},
    {54, "054-CONVENIO NÃO PERMITE MENSAGEM PERSONALIZADA"},
};

const Texto kVotorantimInstrucaoRejeitada[] = {
    {36, "036-ABATIMENTO: VALOR DE ABATIMENTO INVÁLIDO"},
    {37, "037-ALTERAÇÃO DE VALOR: VALOR NOMINAL INVÁLIDO"},
    {38, "038-PRORROGAÇÃO: DATA DE PRORROGAÇÃO INVÁLIDA"},
    {39, "039-ALTERAÇÃO DE VENCIMENTO: DATA DE VENCIMENTO MENOR QUE A DATA ATUAL OU INVÁLIDA"},
    {40, "040-ALTERAÇÃO DE VALOR MINIMO: VALOR MINIMO INVÁLIDO"},
    {41, "041-ALTERAÇÃO DE VALOR MAXIMO: VALOR MAXIMO INVÁLIDO"},
    {42, "042-ALTERAÇÃO DE VALOR MINIMO E MAXIMO: VALOR MINIMO E/O MAXIMO INVÁLIDO(S)"},
    {43, "043-BAIXA: TITULO JÁ BAIXADO, LIQUIDADO, COM INSTRUÇAÕ DE PROTESTO OU RECUSADA PELO BANCO"},
    {44, "044-ALTERAÇÃO DE BAIXA AUTOMATICA: NUMERO DE DIAS PARA BAIXA AUTOMÁTICA INVÁLIDO"},
    {45, "045-NÃO PROTESTAR: TITULO SEM INSTRUÇÃO DE PROTESTO OU BAIXADO/LIQUIDADO"},
    {46, "046-SUSTAR PROTESTO: SUSTAÇÃO DE PROTESTO NÃO PERMITIDA PARA O TITULO"},
    {47, "047-NÃO BAIXAR AUTOMATICAMENTE: TITULO SEM INSTRUÇÃO E BAIXA AUTOMÁTICA OU JÁ BAIXADO/LIQUIDADO"},
    {48, "048-RECUSADO CARTÓRIO: RECUSADO CARTÓRIO SEM CUSTAS"},
    {49, "049-RECUSADO CARTÓRIO: RECUSADO CARTÓRIO COM CUSTAS"},
    {51, "051-PROTESTO RECUSADO: PROTESTO RECUSADO PELO CARTÓRIO"},
    {52, "052-QUANTIDADE DE PARCELAS INVÁLIDA: QUANTIDADE DE PARCELAS INVÁLIDA"},
};

const CodigoTipo kVotorantimRemessa[] = {
    {2, T::toRemessaBaixar},
    {4, T::toRemessaConcederAbatimento},
    {6, T::toRemessaAlterarVencimento},
    {7, T::toRemessaAlterarExclusivoCliente},
    {8, T::toRemessaAlterarVencimento},
    {9, T::toRemessaCancelarInstrucaoProtestoBaixa},
    {10, T::toRemessaNaoProtestar},
    {11, T::toRemessaAlterarNumeroDiasBaixa},
    {12, T::toRemessaAlterarValorMinimo},
    {13, T::toRemessaAlterarValorMaximo},
    {14, T::toRemessaAlterarValorMinimoMaximo},
    {15, T::toRemessaAlteracaoQuantidadeParcela},
    {18, T::toRemessaCancelarInstrucaoProtestoBaixa},
    {36, T::toRemessaProtestarUrgente},
    {48, T::toRemessaRegistrarDireta},
};

// The instruction a detail record carries for the slip's remittance kind.
const CodigoTipo kVotorantimInstrucao[] = {
    {1, T::toRemessaRegistrar},
    {2, T::toRemessaBaixar},
    {4, T::toRemessaConcederAbatimento},
    {6, T::toRemessaProrrogarVencimento},
    {7, T::toRemessaAlteracaoValorNominal},
    {8, T::toRemessaAlterarVencimento},
    {9, T::toRemessaNaoBaixarAutomaticamente},
    {10, T::toRemessaNaoProtestar},
    {11, T::toRemessaAlterarNumeroDiasProtesto},
    {12, T::toRemessaAlteracaoPercentualParaMinimo},
    {13, T::toRemessaAlteracaoPercentualParaMaximo},
    {14, T::toRemessaAlteracaoPercentualParaMinimoMaximo},
    {15, T::toRemessaAlteracaoQuantidadeParcela},
    {18, T::toRemessaSustarProtesto},
    {36, T::toRemessaProtestarUrgente},
    {48, T::toRemessaRegistrarDireta},
};

[[noreturn]] void VotorantimSemCNAB240()
{
    throw platform::Exception(u"CNAB 240 não implementado."_s);
}

} // namespace

TDODaBancoVotorantim::TDODaBancoVotorantim(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 655;
    Digito = 6;
    TamanhoMaximoNossoNum = 10;
    TamanhoAgencia = 5;
    TamanhoConta = 10;
    TamanhoCarteira = 3;
    LayoutVersaoArquivo = 87;
    LayoutVersaoLote = 45;
    Nome = QStringLiteral("Banco Votorantim");
}

// Modulo 11, weights 2 to 9 from the right: remainder 0 gives 1, remainder 1 gives 0.
QString TDODaBancoVotorantim::CalcularDigitoNossoNumero(TDODaTitulo& titulo)
{
    const int r = CalcularModulo11(titulo.NossoNumero()).resto;
    if (r == 0)
        return u"1"_s;
    return r == 1 ? u"0"_s : QString::number(11 - r);
}

QString TDODaBancoVotorantim::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return doda::PadLeft(titulo.NossoNumero().right(9), 9, u'0');
}

QString TDODaBancoVotorantim::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    // The account is stored with ten digits: its last eight are printed (its first eight would
    // drop the account's own last digits).
    return doda::PadLeft(c.Agencia().right(5), 5, u'0') + u" / "_s + doda::PadLeft(c.Conta().right(8), 8, u'0')
           + doda::PadLeft(c.ContaDigito, 1, u'0');
}

QString TDODaBancoVotorantim::CodigoBarras44(const TDODaTitulo& titulo)
{
    const QString campo = doda::PadLeft(Cedente().Convenio, 10, u'0') + u"500"_s
                          + doda::PadLeft(titulo.NossoNumero().right(9), 10, u'0') + u"00"_s;
    const QString corpo = CalcularFatorVencimento(titulo.Vencimento())
                          + IntToStrZeroCampo(CurrencyToCents(titulo.ValorDocumento()), 10, u"Valor do documento"_s)
                          + campo;
    return u"6559"_s + CalcularDigitoModulo11(u"6559"_s + corpo) + corpo;
}

// ---------------------------------------------------------------- CNAB 400 remittance

void TDODaBancoVotorantim::GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas)
{
    TDODaRegistroCNAB r = Registro(u"Header CNAB 400"_s, 400);
    r.Fixo(1, 11, u"01REMESSA01"_s)
        .Alfa(12, 26, u"COBRANCA"_s, u"Serviço"_s)
        .Brancos(27, 46)
        .Alfa(47, 76, Cedente().Nome, u"Nome da empresa"_s)
        .Num(77, 79, Numero, u"Número do banco"_s)
        .Alfa(80, 99, u"BANCO VOTORANTIM S/A"_s, u"Nome do banco"_s)
        .Data(100, 105, Boleto().Agora().date(), u"Data de gravação"_s)
        .Brancos(106, 389)
        .Fixo(390, 391, u"CL"_s)
        .Num(392, 394, numeroRemessa, u"Número da remessa"_s)
        .Fixo(395, 400, u"000001"_s);
    linhas.append(Maiusculas(r.Texto()));
}

void TDODaBancoVotorantim::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    const TDODaSacado& s = titulo.Sacado();
    const QString especie = titulo.EspecieDoc.trimmed();
    const QString codigoEspecie = especie == u"DS"_s ? u"08"_s : especie == u"CC"_s ? u"31"_s : u"01"_s;
    const QString tipoSacado = s.Pessoa == TDODaPessoa::pFisica     ? u"01"_s
                               : s.Pessoa == TDODaPessoa::pJuridica ? u"02"_s
                                                                    : u"03"_s;

    TDODaRegistroCNAB r = Registro(u"Detalhe CNAB 400"_s, 400);
    r.Fixo(1, 1, u"1"_s)
        .Fixo(2, 3, c.TipoInscricao == TDODaPessoaCedente::pFisica ? u"01"_s : u"02"_s)
        .Num(4, 17, OnlyAlphaNum(c.CNPJCPF()), u"CNPJ/CPF da empresa"_s)
        .Fixo(18, 19, u"00"_s)
        .Num(20, 29, c.Convenio, u"Convênio"_s)
        .Brancos(30, 37)
        .AlfaDireita(38, 62, titulo.NumeroDocumento, u"Número do documento"_s)
        .Num(63, 72, titulo.NossoNumero(), u"Nosso número"_s)
        .Num(73, 75, titulo.Carteira(), u"Carteira"_s)
        .Fixo(76, 77, CodigoDe(kVotorantimInstrucao, titulo.OcorrenciaOriginal().Tipo, u"01"_s), u"Instrução"_s)
        .Num(78, 87, titulo.NumeroDocumento, u"Número do documento"_s)
        .Data(88, 93, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(94, 106, titulo.ValorDocumento(), u"Valor do título"_s)
        .Num(107, 109, Numero, u"Número do banco"_s)
        .Num(110, 114, c.Agencia().right(5), u"Agência"_s)
        .Fixo(115, 116, codigoEspecie)
        .Fixo(117, 117, titulo.Aceite == TDODaAceiteTitulo::atSim ? u"A"_s : u"N"_s)
        .Data(118, 123, titulo.DataDocumento, u"Data de emissão"_s)
        .Num(124, 125, titulo.Instrucao1.trimmed(), u"Instrução 1"_s)
        .Num(126, 127, titulo.Instrucao2.trimmed(), u"Instrução 2"_s)
        .Brancos(128, 137)
        .Num(138, 150, RoundToEven(titulo.ValorMoraJuros * 100), u"Juros de mora"_s)
        .Data(151, 156, titulo.DataDesconto, u"Data do desconto"_s)
        .Valor(157, 169, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Valor(170, 182, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(183, 195, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Fixo(196, 197, tipoSacado)
        .Num(198, 211, OnlyAlphaNum(s.CNPJCPF), u"CNPJ/CPF do pagador"_s)
        .Alfa(212, 251, s.NomeSacado, u"Nome do pagador"_s)
        .Alfa(252, 288, s.Logradouro.trimmed() + u' ' + s.Numero.trimmed(), u"Endereço do pagador"_s)
        .Brancos(289, 291)
        .Alfa(292, 303, s.Bairro, u"Bairro do pagador"_s)
        .Alfa(304, 311, s.CEP, u"CEP do pagador"_s)
        .Alfa(312, 326, s.Cidade, u"Cidade do pagador"_s)
        .Alfa(327, 328, s.UF, u"UF do pagador"_s)
        .Alfa(329, 368, s.NomeSacadorAvalista(), u"Sacador avalista"_s)
        .Data(369, 374, titulo.Vencimento(), u"Vencimento"_s)
        .Num(375, 376, titulo.DiasDeProtesto(), u"Dias de protesto"_s)
        .Fixo(377, 377, u"0"_s)
        .Brancos(378, 394)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(r.Texto());
}

QString TDODaBancoVotorantim::GerarHeaderRemessaCNAB240(int)
{
    VotorantimSemCNAB240();
}

QString TDODaBancoVotorantim::GerarDetalheRemessaCNAB240(TDODaTitulo&)
{
    VotorantimSemCNAB240();
}

QString TDODaBancoVotorantim::GerarTrailerRemessaCNAB240(QStringList&)
{
    VotorantimSemCNAB240();
}

void TDODaBancoVotorantim::LerArquivoRetornoCNAB240(const QStringList&)
{
    VotorantimSemCNAB240();
}

// ---------------------------------------------------------------- code tables

TDODaTipoOcorrencia TDODaBancoVotorantim::CodigoParaTipoOcorrencia(int codigo)
{
    if (codigo == 18)
        return T::toRetornoConfAlteracaoDiasBaixaAutomatica;
    return TipoDe(kVotorantimOcorrencias, codigo, T::toRetornoOutrasOcorrencias);
}

QString TDODaBancoVotorantim::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    return CodigoDe(kVotorantimOcorrencias, tipo, u"02"_s);
}

QString TDODaBancoVotorantim::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    return TextoDe(kVotorantimOcorrencias, TipoOcorrenciaParaCodigo(tipo).toInt());
}

QString TDODaBancoVotorantim::DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo)
{
    QString texto;
    if (tipo == T::toRetornoRegistroRecusado)
        texto = TextoDe(kRecusado, motivo);
    else if (tipo == T::toRetornoInstrucaoRejeitada)
        texto = TextoDe(kVotorantimInstrucaoRejeitada, motivo);
    else
        return QString();
    return texto.isEmpty() ? IntToStrZero(motivo, 3) + u" - Outros Motivos"_s : texto;
}

TDODaTipoOcorrencia TDODaBancoVotorantim::CodigoParaTipoOcorrenciaRemessa(int codigo)
{
    return TipoDe(kVotorantimRemessa, codigo, T::toRemessaRegistrar);
}

// ---------------------------------------------------------------- return file

void TDODaBancoVotorantim::LerArquivoRetornoCNAB400(const QStringList& linhas)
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

    const TDODaLinhaCNAB d1(linhas.at(1), 1);
    const QString documento = d1.Alfa(4, 17).trimmed();
    const QString codigo = h.Alfa(27, 36).trimmed();
    boleto.DataArquivo = DataDe(h, 100, 105);
    boleto.NumeroArquivo = h.Num(395, 400);

    if (!boleto.LeCedenteRetorno && codigo != doda::PadLeft(cedente.CodigoCedente, 10, u'0'))
        throw platform::Exception(u"Código do Cedente do arquivo inválido "_s + codigo);

    cedente.TipoInscricao = d1.Num(2, 3) == 1 ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;
    if (boleto.LeCedenteRetorno) {
        // The file names the beneficiary by document and code only; its name stays.
        try {
            cedente.SetCNPJCPF(d1.Alfa(4, 17));
        } catch (const std::exception&) {
        }
        cedente.CodigoCedente = codigo;
    }

    boleto.LimparListadeBoletos();
    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const TDODaLinhaCNAB l(linhas.at(i), i);
        if (l.Alfa(1, 1) != u"1"_s)
            continue;
        TDODaTitulo& titulo = boleto.AdicionarTitulo();
        titulo.SeuNumero = l.Alfa(38, 62);
        titulo.SetNossoNumero(l.Alfa(63, 72));
        const int ocorrencia = l.Num(101, 102);
        titulo.OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(ocorrencia);
        titulo.SetCarteira(l.Alfa(99, 100));
        titulo.DataOcorrencia = DataDe(l, 111, 116);
        if (ocorrencia == 3 || ocorrencia == 16) {
            for (int col = 367; col <= 373; col += 2) {
                const QString motivo = l.Alfa(col, col + 1);
                if (motivo != u"00"_s)
                    AdicionarMotivo(titulo, motivo,
                                    DescricaoMotivoRejeicaoCNAB240(titulo.OcorrenciaOriginal().Tipo, motivo));
            }
        }
        titulo.NumeroDocumento = l.Alfa(117, 126);
        if (l.Alfa(147, 148) != u"00"_s)
            titulo.SetVencimento(DataDe(l, 147, 152));
        titulo.SetValorDocumento(l.Valor(153, 165));
        const QString especie = l.Alfa(174, 175);
        const int numeroEspecie = StrToIntDef(especie, -1);
        titulo.EspecieDoc = numeroEspecie == 1 ? u"DM"_s : numeroEspecie == 8 ? u"DS"_s
                            : numeroEspecie == 31                          ? u"CC"_s
                                                                           : especie;
        titulo.ValorDespesaCobranca = l.Valor(176, 188);
        titulo.ValorOutrasDespesas = l.Valor(189, 201);
        titulo.ValorIOF = l.Valor(215, 227);
        titulo.ValorAbatimento = l.Valor(228, 240);
        titulo.ValorDesconto = l.Valor(241, 253);
        titulo.ValorPago = l.Valor(254, 266);
        titulo.ValorMoraJuros = l.Valor(267, 279).toDouble();
        titulo.ValorOutrosCreditos = l.Valor(280, 292);
        if (l.Alfa(296, 297) != u"00"_s)
            titulo.DataCredito = DataDe(l, 296, 301);
    }
}

} // namespace doda
