#include "DODaBancoSofisaSantander.h"

#include "DODaBancoApoio.h"

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;
using namespace apoio;
using T = TDODaTipoOcorrencia;

namespace {

const CodigoTipo kSofisaSantanderRemessa[] = {
    {2, T::toRemessaBaixar},
    {4, T::toRemessaConcederAbatimento},
    {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento},
    {7, T::toRemessaAlterarControleParticipante},
    {8, T::toRemessaAlterarNumeroControle},
    {9, T::toRemessaProtestar},
    {18, T::toRemessaCancelarInstrucaoProtesto},
    {98, T::toRemessaNaoProtestar},
};

// The detail writer's own codes.
const CodigoTipo kComandos[] = {
    {2, T::toRemessaBaixar},
    {4, T::toRemessaConcederAbatimento},
    {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento},
    {9, T::toRemessaProtestar},
    {10, T::toRemessaNaoProtestar},
    {18, T::toRemessaCancelarInstrucaoProtesto},
};

const CodigoTipo kRetornoLido[] = {
    {2, T::toRetornoEntradaConfirmadaNaCip},
    {3, T::toRetornoRemessaRejeitada},
    {6, T::toRetornoLiquidado},
    {10, T::toRetornoLiquidado},
    {8, T::toRetornoLiquidadoEmCartorio},
    {9, T::toRetornoBaixaAutomatica},
    {12, T::toRetornoAbatimentoConcedido},
    {13, T::toRetornoAbatimentoCancelado},
    {14, T::toRetornoVencimentoAlterado},
    {15, T::toRetornoBaixaRejeitada},
    {16, T::toRetornoInstrucaoRejeitada},
    {19, T::toRetornoConfInstrucaoProtesto},
    {20, T::toRetornoConfInstrucaoSustacaoProtesto},
    {22, T::toRetornoAlteracaoSeuNumero},
    {23, T::toRetornoEncaminhadoACartorio},
    {24, T::toRetornoRecebimentoInstrucaoNaoProtestar},
    {28, T::toRetornoDebitoTarifas},
    {40, T::toRetornoDebitoTarifas},
    {43, T::toRetornoBaixaPorProtesto},
};

const Ocorrencia kSofisaSantanderRetorno[] = {
    {2, T::toRetornoEntradaConfirmadaNaCip, "Entrada Confirmada"},
    {3, T::toRetornoRemessaRejeitada, "Entrada Rejeitada - ver motivo"},
    {6, T::toRetornoLiquidado, "Liquidação Normal"},
    {8, T::toRetornoLiquidadoEmCartorio, "Liquidação em Cartório"},
    {9, T::toRetornoBaixaAutomatica, "Baixa Automática"},
    {12, T::toRetornoAbatimentoConcedido, "Confirma Abatimento"},
    {13, T::toRetornoAbatimentoCancelado, "Abatimento Cancelado"},
    {14, T::toRetornoVencimentoAlterado, "Vencimento Alterado"},
    {15, T::toRetornoBaixaRejeitada, "Baixa Rejeitada - ver motivo"},
    {16, T::toRetornoInstrucaoRejeitada, "Instrução Rejeitada - ver motivo"},
    {19, T::toRetornoConfInstrucaoProtesto, "Confirma Recebimento de Ordem de Protesto"},
    {20, T::toRetornoConfInstrucaoSustacaoProtesto, "Confirma Recebimento de Ordem de Sustação"},
    {22, T::toRetornoAlteracaoSeuNumero, "Seu número alterado"},
    {23, T::toRetornoEncaminhadoACartorio, "Título enviado para cartório"},
    {24, T::toRetornoRecebimentoInstrucaoNaoProtestar, "Confirma recebimento de ordem de não protestar"},
    {28, T::toRetornoDebitoTarifas, "Débito de Tarifas/Custas – Correspondentes"},
    {43, T::toRetornoBaixaPorProtesto, "Baixado por ter sido protestado"},
};

const char* const kSofisaSantanderMotivosEntrada[] = {
    "03 CEP inválido – Não temos cobrador – Cobrador não Localizado",
    "04 Sigla do Estado inválida",
    "05 Data de Vencimento inválida ou fora do prazo mínimo",
    "06 Código do Banco inválido",
    "08 Nome do sacado não informado",
    "10 Logradouro não informado",
    "14 Registro em duplicidade",
    "19 Data de desconto inválida ou maior que a data de vencimento",
    "20 Valor de IOF não numérico",
    "21 Movimento para título não cadastrado no sistema",
    "22 Valor de desconto + abatimento maior que o valor do título",
    "25 CNPJ ou CPF do sacado inválido (aceito com restrições)",
    "26 Espécie de documento inválida",
    "27 Data de emissão do título inválida",
    "28 Seu número não informado",
    "29 CEP é igual a espaço ou zeros; ou não numérico",
    "30 Valor do título não numérico ou inválido",
    "36 Valor de permanência (mora) não numérico",
    "37 Valor de permanência inconsistente, pois, dentro de um mês, será maior que o valor do título",
    "38 Valor de desconto/abatimento não numérico ou inválido",
    "39 Valor de abatimento não numérico",
    "42 Título já existente em nossos registros. Nosso número não aceito",
    "43 Título enviado em duplicidade nesse movimento",
    "44 Título zerado ou em branco; ou não numérico na remessa",
    "46 Título enviado fora da faixa de Nosso Número, estipulada para o cliente",
    "51 Tipo/Número de Inscrição Sacador/Avalista Inválido",
    "52 Sacador/Avalista não informado",
    "53 Prazo de vencimento do título excede ao da contratação",
    "54 Banco informado não é nosso correspondente 140-142",
    "55 Banco correspondente informado não cobra este CEP ou não possui faixas de CEP cadastradas",
    "56 Nosso número no correspondente não foi informado",
    "57 Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou prazo para protesto "
    "inválido",
    "58 Entradas Rejeitadas – Reprovado no Represamento para Análise",
    "60 CNPJ/CPF do sacado inválido – título recusado",
    "87 Excede Prazo máximo entre emissão e vencimento",
    "AA Serviço de cobrança inválido",
    "AB Serviço de cobrança não contratado",
    "AE Título não possui abatimento",
    "AG Movimento não permitido – Título à vista ou contra apresentação",
    "AH Cancelamento de valores inválidos",
    "AI Nossa carteira inválida",
    "AJ Modalidade com bancos correspondentes inválida",
    "AK Título pertence a outro cliente",
    "AL Sacado impedido de entrar nesta cobrança",
    "AT Valor pago inválido",
    "AU Data da ocorrência inválida",
    "AV Valor da tarifa de cobrança inválida",
    "AX Título em pagamento parcial",
    "AY Título deve estar em aberto e vencido para acatar protesto",
    "BA Banco correspondente recebedor não é o cobrador atual",
    "BB Título deve estar em cartório para baixar",
    "BC Análise gerencial – sacado inválido para operação crédito",
    "BD Análise gerencial – sacado inadimplente",
    "BE Análise gerencial – sacado difere do exigido",
    "BF Análise gerencial – vencimento excede vencimento da operação de crédito",
    "BG Análise gerencial – sacado com baixa liquidez",
    "BH Análise gerencial – sacado excede concentração",
    "CC Valor de IOF incompatível com a espécie do documento",
    "CD Efetivação de protesto sem agenda válida",
    "CE Título não aceito – pessoa física",
    "CF Excede prazo máximo da entrada ao vencimento",
    "CG Título não aceito – por análise gerencial",
    "CH Título em espera – em análise pelo banco",
    "CJ Análise gerencial – vencimento do título abaixo do prazo mínimo",
    "CK Análise gerencial – vencimento do título acima do prazo máximo",
    "CS Título rejeitado pela checagem de duplicatas",
    "DA Análise gerencial – Entrada de título descontado com limite cancelado",
    "DB Análise gerencial – Entrada de título descontado com limite vencido",
    "DC Análise gerencial – cedente com limite cancelado",
    "DD Análise gerencial – cedente é sacado e teve seu limite cancelado",
    "DE Análise gerencial – apontamento no Serasa",
    "DG Endereço sacador/avalista não informado",
    "DH CEP do sacador/avalista não informado",
    "DI Cidade do sacador/avalista não informado",
    "DJ Estado do sacador/avalista inválido ou não informado",
    "DM Cliente sem código de flash cadastrado no cobrador",
    "DN Título descontado com prazo zero – recusado",
    "DP Data de referência menor que a data de emissão do título",
    "DT Nosso número do correspondente não deve ser informado",
    "EB HSBC não aceita endereço de sacado com mais de 38 caracteres",
    "G1 Endereço do sacador incompleto (lei 12.039)",
    "G2 Sacador impedido de movimentar",
    "G3 Concentração de cep não permitida",
    "G4 Valor do título não permitido",
    "HA Serviço e modalidade incompatíveis",
    "HB Inconsistências entre registros tipo 0 e 1",
    "HC Ocorrência não disponível",
    "HD Título com aceite",
    "HF Baixa líquidez do sacado",
    "HG Sacado informou que não paga boletos",
    "HH Sacado não confirmou a nota fiscal",
    "HI Checagem prévia não efetuada",
    "HJ Sacado desconhece compra e nota fiscal",
    "HK Compra e nota fiscal canceladas pelo sacado",
    "HL Concentração além do permitido pela área de crédito",
    "HM Vencimento acima do permitido pelo área de crédito",
    "HN Excede o prazo limite da operação",
    "IX Título de cartão de crédito não aceita instruções",
    "JB Título de cartão de crédito inválido para o produto",
    "JC Produto somente para cartão de crédito",
    "JH CB Direta com operação de Desconto Automático",
    "JI Espécie de Documento incompatível para produto de Cartão de Crédito",
};

const char* const kMotivosBaixa[] = {
    "05 Solicitação de baixa para título já baixado ou liquidado",
    "06 Solicitação de baixa para título não registrado no sistema",
    "08 Solicitação de baixa para título em float",
};

const char* const kMotivosInstrucao[] = {
    "04 Data de vencimento não numérica ou inválida",
    "05 Data de Vencimento inválida ou fora do prazo mínimo",
    "14 Registro em duplicidade",
    "19 Data de desconto inválida ou maior que a data de vencimento",
    "20 Campo livre não informado",
    "21 Título não registrado no sistema",
    "22 Título baixado ou liquidado",
    "26 Espécie de documento inválida",
    "27 Instrução não aceita, por não ter sido emitida ordem de protesto ao cartório",
    "28 Título tem instrução de cartório ativa",
    "29 Título não tem instrução de carteira ativa",
    "30 Existe instrução de não protestar, ativa para o título",
    "36 Valor de permanência (mora) não numérico",
    "37 Título Descontado – Instrução não permitida para a carteira",
    "38 Valor do abatimento não numérico ou maior que a soma do valor do título + permanência + multa",
    "39 Título em cartório",
    "40 Instrução recusada – Reprovado no Represamento para Análise",
    "44 Título zerado ou em branco; ou não numérico na remessa",
    "51 Tipo/Número de Inscrição Sacador/Avalista Inválido",
    "53 Prazo de vencimento do título excede ao da contratação",
    "57 Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou prazo para protesto "
    "inválido.",
    "AA Serviço de cobrança inválido",
    "AE Título não possui abatimento",
    "AG Movimento não permitido – Título à vista ou contra apresentação",
    "AH Cancelamento de valores inválidos",
    "AI Nossa carteira inválida",
    "AK Título pertence a outro cliente",
    "AU Data da ocorrência inválida",
    "AY Título deve estar em aberto e vencido para acatar protesto",
    "CB Título possui protesto efetivado/a efetivar hoje",
    "CT Título já baixado",
    "CW Título já transferido",
    "DO Título em Prejuízo",
    "JK Produto não permite alteração de valor de título",
    "JQ Título em Correspondente – Não alterar Valor",
    "JS Título possui Descontos/Abto/Mora/Multa",
    "JT Título possui Agenda de Protesto/Devolução",
    "99 Ocorrência desconhecida na remessa",
};

template <std::size_t N>
QString PrimeiroCom(const char* const (&tabela)[N], const QString& codigo)
{
    for (const char* texto : tabela) {
        const QString t = QString::fromUtf8(texto);
        if (t.startsWith(codigo))
            return t;
    }
    return u"?? Código de motivo não reconhecido!"_s;
}

int NumeroCarteira(const QString& carteira)
{
    const int c = StrToIntDef(carteira.trimmed(), 0);
    switch (c) {
    case 102: return 5;
    case 201: return 6;
    case 101: return 4;
    default: return c;
    }
}

} // namespace

TDODaBancoSofisaSantander::TDODaBancoSofisaSantander(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 33;
    Digito = 7;
    TamanhoMaximoNossoNum = 12;
    TamanhoCarteira = 4;
    TamanhoConta = 10;
    NumeroCorrespondente = 637;
    Nome = QStringLiteral("Banco Sofisa");
}

QString TDODaBancoSofisaSantander::CalcularDigitoNossoNumero(TDODaTitulo& titulo)
{
    const Modulo11 m = CalcularModulo11(titulo.NossoNumero(), 9);
    return m.resto < 2 ? u"0"_s : QString::number(11 - m.resto);
}

QString TDODaBancoSofisaSantander::CodigoBarras44(const TDODaTitulo& titulo)
{
    const TDODaCedente& c = Cedente();
    TDODaTitulo& t = const_cast<TDODaTitulo&>(titulo);
    const QString codigo = u"0339"_s + CalcularFatorVencimento(titulo.Vencimento())
                           + IntToStrZeroCampo(CurrencyToCents(titulo.ValorDocumento()), 10, u"Valor do documento"_s)
                           + u'9' + doda::PadLeft(c.CodigoCedente.trimmed(), 7, u'0')
                           + doda::PadLeft(titulo.NossoNumero() + CalcularDigitoNossoNumero(t), 13, u'0') + u'0'
                           + doda::PadLeft(c.Modalidade.trimmed(), 3, u'0');
    if (codigo.size() != 43 || OnlyNumber(codigo) != codigo)
        throw EDODaBoleto(u"O layout do banco 033 - Banco Sofisa não monta o código de barras (43 dígitos)"_s);
    return codigo.left(4) + CalcularDigitoModulo11(codigo) + codigo.mid(4);
}

QString TDODaBancoSofisaSantander::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    switch (StrToIntDef(titulo.Carteira().trimmed(), 0)) {
    case 4: titulo.SetCarteira(u"101"_s); break;
    case 5: titulo.SetCarteira(u"102"_s); break;
    case 6: titulo.SetCarteira(u"201"_s); break;
    default: break;
    }
    return doda::PadLeft(titulo.NossoNumero(), 12, u'0') + u' ' + CalcularDigitoNossoNumero(titulo);
}

QString TDODaBancoSofisaSantander::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    if (c.AgenciaDigito.isEmpty())
        return c.CodigoCedente;
    return c.Agencia() + u'-' + c.AgenciaDigito + u'/' + c.CodigoCedente;
}

void TDODaBancoSofisaSantander::GerarHeaderRemessaCNAB400(int, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    TDODaRegistroCNAB r = Registro(u"Header CNAB 400"_s, 400);
    r.Fixo(1, 11, u"01REMESSA01"_s)
        .Alfa(12, 26, u"COBRANCA"_s, u"Serviço"_s)
        .Alfa(27, 46, c.CodigoTransmissao, u"Código de transmissão"_s)
        .Alfa(47, 76, c.Nome, u"Nome da empresa"_s)
        .Fixo(77, 79, u"637"_s)
        .Alfa(80, 94, u"BANCO SOFISA SA"_s, u"Nome do banco"_s)
        .Data(95, 100, Boleto().Agora().date(), u"Data de gravação"_s)
        .Brancos(101, 394)
        .Fixo(395, 400, u"000001"_s);
    linhas.append(Maiusculas(r.Texto()));
}

void TDODaBancoSofisaSantander::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    const TDODaSacado& s = titulo.Sacado();
    const int carteira = NumeroCarteira(titulo.Carteira());
    const QString agencia = carteira == 5 ? doda::PadLeft(OnlyNumber(c.Agencia()) + c.AgenciaDigito, 5, u'0') : u"00000"_s;
    const QString digito = CalcularDigitoNossoNumero(titulo);
    const QString ocorrencia = CodigoDe(kComandos, titulo.OcorrenciaOriginal().Tipo, u"01"_s);

    static const struct {
        const char *especie, *codigo;
    } especies[] = {{"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"},
                    {"DS", "06"}, {"LC", "07"}, {"BDP", "08"}, {"BCC", "19"}};
    QString especie = titulo.EspecieDoc;
    for (const auto& e : especies)
        if (titulo.EspecieDoc.trimmed() == QLatin1String(e.especie))
            especie = QLatin1String(e.codigo);

    // A protest date after the due date sets instruction 06 (protest) on the slip.
    qint64 diasProtesto = 0;
    const QDate vencimento = titulo.Vencimento();
    if (titulo.DataProtesto().isValid() && titulo.DataProtesto() > vencimento) {
        diasProtesto = vencimento.daysTo(titulo.DataProtesto());
        if (titulo.Instrucao1.trimmed() != u"06"_s && titulo.Instrucao2.trimmed() != u"06"_s) {
            if (titulo.Instrucao1.trimmed().isEmpty())
                titulo.Instrucao1 = u"06"_s;
            else
                titulo.Instrucao2 = u"06"_s;
        }
    } else {
        titulo.Instrucao2 = u"00"_s;
    }
    qint64 diasMulta = 0;
    if (titulo.DataMulta.isValid() && titulo.DataMulta > vencimento)
        diasMulta = vencimento.daysTo(titulo.DataMulta);
    const qint64 multa = RoundToEven(titulo.PercentualMulta * (titulo.MultaValorFixo ? 100 : 10000));
    QString pessoa = u"99"_s;
    if (s.Pessoa == TDODaPessoa::pFisica)
        pessoa = u"01"_s;
    else if (s.Pessoa == TDODaPessoa::pJuridica)
        pessoa = u"02"_s;
    const QString chave = titulo.ListaDadosNFe().Count() > 0 ? titulo.ListaDadosNFe()[0].ChaveNFe : QString();
    const QString avalista = s.SacadoAvalista().NomeAvalista.isEmpty() ? c.Nome : s.SacadoAvalista().NomeAvalista;
    const bool semDesconto = !titulo.DataDesconto.isValid() || titulo.DataDesconto < QDate(2000, 1, 1);

    TDODaRegistroCNAB r = Registro(u"Detalhe CNAB 400"_s, 400);
    r.Fixo(1, 1, u"1"_s)
        .Fixo(2, 3, c.TipoInscricao == TDODaPessoaCedente::pJuridica ? u"02"_s : u"01"_s)
        .Num(4, 17, OnlyAlphaNum(c.CNPJCPF()).trimmed(), u"CNPJ/CPF da empresa"_s)
        .Alfa(18, 37, c.CodigoTransmissao.trimmed(), u"Código de transmissão"_s)
        .Alfa(38, 62, titulo.SeuNumero, u"Seu número"_s)
        .Zeros(63, 73)
        .Num(74, 85, titulo.NossoNumero().right(12), u"Nosso número"_s)
        .Fixo(86, 86, digito)
        .Brancos(87, 89)
        .Fixo(90, 90, titulo.PercentualMulta > 0 ? u"2"_s : u"0"_s)
        .Num(91, 103, multa, u"Multa"_s)
        .Num(104, 105, diasMulta, u"Dias da multa"_s)
        .Brancos(106, 107)
        .Num(108, 108, carteira, u"Carteira"_s)
        .Fixo(109, 110, ocorrencia)
        .Alfa(111, 120, OnlyAlphaNum(titulo.NumeroDocumento), u"Número do documento"_s)
        .Data(121, 126, vencimento, u"Vencimento"_s)
        .Valor(127, 139, titulo.ValorDocumento(), u"Valor do título"_s)
        .Fixo(140, 142, u"033"_s)
        .Fixo(143, 147, agencia, u"Agência cobradora"_s)
        .AlfaDireita(148, 149, especie, u"Espécie"_s)
        .Fixo(150, 150, u"N"_s)
        .Data(151, 156, titulo.DataDocumento, u"Data de emissão"_s)
        .Num(157, 158, titulo.Instrucao1.trimmed(), u"Instrução 1"_s)
        .Num(159, 160, titulo.Instrucao2.trimmed(), u"Instrução 2"_s)
        .Num(161, 173, RoundToEven(titulo.ValorMoraJuros * 100), u"Juros de mora"_s);
    if (semDesconto)
        r.Zeros(174, 179);
    else
        r.Data(174, 179, titulo.DataDesconto, u"Data do desconto"_s);
    r.Valor(180, 192, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Valor(193, 205, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(206, 218, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Fixo(219, 220, pessoa)
        .Num(221, 234, OnlyAlphaNum(s.CNPJCPF), u"CNPJ/CPF do sacado"_s)
        .Alfa(235, 264, s.NomeSacado, u"Nome do sacado"_s)
        .Brancos(265, 274)
        .Alfa(275, 314, s.Logradouro + u' ' + s.Numero, u"Endereço do sacado"_s)
        .Alfa(315, 326, s.Bairro, u"Bairro do sacado"_s)
        .Alfa(327, 334, OnlyNumber(s.CEP), u"CEP do sacado"_s)
        .Alfa(335, 349, s.Cidade, u"Cidade do sacado"_s)
        .Alfa(350, 351, s.UF, u"UF do sacado"_s)
        .Alfa(352, 381, avalista, u"Sacador/avalista"_s)
        .Brancos(382, 391)
        .Num(392, 393, diasProtesto, u"Dias de protesto"_s)
        .Fixo(394, 394, u"0"_s)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    const qsizetype antes = linhas.size();
    // An invoice key follows the 400 columns.
    linhas.append(Maiusculas(r.Texto() + (chave.isEmpty() ? QString() : doda::PadRight(chave, 44))));

    if (titulo.Mensagem.isEmpty())
        return;
    TDODaRegistroCNAB m = Registro(u"Mensagem CNAB 400"_s, 400);
    m.Fixo(1, 2, u"20"_s);
    for (int i = 0; i < 5; ++i)
        m.Alfa(3 + 69 * i, 71 + 69 * i, titulo.Mensagem.value(i), u"Mensagem %1"_s.arg(i + 1));
    m.Brancos(348, 394).Num(395, 400, antes + 2, u"Sequência do registro"_s);
    linhas.append(Maiusculas(m.Texto()));
}

void TDODaBancoSofisaSantander::GerarTrailerRemessaCNAB400(QStringList& linhas)
{
    TDODaRegistroCNAB r = Registro(u"Trailer CNAB 400"_s, 400);
    r.Fixo(1, 1, u"9"_s).Brancos(2, 394).Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(r.Texto());
}

TDODaTipoOcorrencia TDODaBancoSofisaSantander::CodigoParaTipoOcorrenciaRemessa(int codigo)
{
    return TipoDe(kSofisaSantanderRemessa, codigo, T::toRemessaRegistrar);
}

QString TDODaBancoSofisaSantander::GerarHeaderRemessaCNAB240(int)
{
    throw platform::Exception(u"Não permitido para o layout deste banco."_s);
}

void TDODaBancoSofisaSantander::LerArquivoRetornoCNAB240(const QStringList& linhas)
{
    TDODaBancoClass::LerArquivoRetornoCNAB240(linhas);
    throw platform::Exception(u"Leitura de retorno padrão CNAB 240 não implementada para Sofisa AutBank!"_s);
}

TDODaTipoOcorrencia TDODaBancoSofisaSantander::CodigoParaTipoOcorrencia(int codigo)
{
    if (IsCNAB240())
        throw platform::Exception(u"Código de ocorrência não implementado para c240!"_s);
    return TipoDe(kRetornoLido, codigo, T::toRetornoOutrasOcorrencias);
}

QString TDODaBancoSofisaSantander::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    if (IsCNAB240())
        throw platform::Exception(u"c240 não implementado!"_s);
    const Ocorrencia* o = PorTipo(kSofisaSantanderRetorno, tipo);
    if (!o)
        throw platform::Exception(u"Código de tipo de ocorrência identerminado!"_s);
    return IntToStrZero(o->codigo, 2);
}

QString TDODaBancoSofisaSantander::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    return TextoDe(kSofisaSantanderRetorno, StrToIntDef(TipoOcorrenciaParaCodigo(tipo), 0));
}

QString TDODaBancoSofisaSantander::DescricaoMotivoRetorno(TDODaTipoOcorrencia tipo, const QString& codigo)
{
    if (IsCNAB240())
        throw platform::Exception(u"cnab 240 não implementado!"_s);
    switch (tipo) {
    case T::toRetornoRemessaRejeitada: return PrimeiroCom(kSofisaSantanderMotivosEntrada, codigo);
    case T::toRetornoBaixaRejeitada: return PrimeiroCom(kMotivosBaixa, codigo);
    case T::toRetornoInstrucaoRejeitada: return PrimeiroCom(kMotivosInstrucao, codigo);
    default: return QString();
    }
}

void TDODaBancoSofisaSantander::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const TDODaLinhaCNAB h(linhas.first(), 0);
    const int banco = h.Num(77, 79, -1);
    if (banco != Numero && banco != NumeroCorrespondente)
        throw platform::Exception(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    ConferirTrailer(linhas, boleto.NomeArqRetorno, false);
    const TDODaLinhaCNAB primeiro(linhas.at(1), 1);
    const QString nome = h.Alfa(47, 76).trimmed();
    const QString agencia = primeiro.Alfa(169, 172).trimmed();
    const bool fisica = primeiro.Num(2, 3) == 1;
    const QString documento = fisica ? primeiro.Alfa(7, 17) : primeiro.Alfa(4, 17);
    const QDate data = DataDe(h, 95, 100);

    ValidarCedenteRetorno(agencia, QString(), documento, false);
    // The file's beneficiary is taken only when asked for; otherwise its document was checked above.
    if (boleto.LeCedenteRetorno) {
        cedente.Nome = nome;
        cedente.SetCNPJCPF(documento);
        cedente.SetAgencia(agencia);
        cedente.AgenciaDigito = primeiro.Alfa(173, 173);
        cedente.SetConta(QString());
        cedente.ContaDigito.clear();
        cedente.TipoInscricao = fisica ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;
    }
    boleto.DataCreditoLanc = data;
    boleto.DataArquivo = data;
    boleto.LimparListadeBoletos();

    static const struct {
        int codigo;
        const char* especie;
    } especies[] = {{1, "DM"}, {2, "NP"}, {3, "CH"}, {4, "LC"}, {5, "RC"}, {8, "AS"}, {12, "DS"}, {31, "CC"}, {99, "OU"}};

    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        if (!linhas.at(i).startsWith(u'1'))
            continue;
        const TDODaLinhaCNAB l(linhas.at(i), i);
        TDODaTitulo& titulo = boleto.AdicionarTitulo();
        titulo.SeuNumero = l.Alfa(38, 62);
        titulo.SetNossoNumero(l.Alfa(63, 73));
        titulo.SetCarteira(l.Alfa(108, 108));
        const int codigo = l.Num(109, 110);
        const T tipo = CodigoParaTipoOcorrencia(codigo);
        titulo.OcorrenciaOriginal().Tipo = tipo;
        titulo.DataOcorrencia = DataDe(l, 111, 116);
        titulo.NumeroDocumento = l.Alfa(117, 126);
        if (codigo > 0) {
            for (int coluna = 378; coluna <= 384; coluna += 2) {
                const QString motivo = l.Alfa(coluna, coluna + 1);
                if (motivo != u"00"_s)
                    AdicionarMotivo(titulo, motivo, DescricaoMotivoRetorno(tipo, motivo));
            }
        }
        titulo.SetVencimento(DataDe(l, 147, 152));
        titulo.SetValorDocumento(l.Valor(153, 165));
        const int especie = l.Num(174, 175);
        for (const auto& e : especies)
            if (e.codigo == especie)
                titulo.EspecieDoc = QLatin1String(e.especie);
        titulo.ValorDespesaCobranca = l.Valor(176, 188);
        titulo.ValorMoraJuros = l.Valor(267, 279).toDouble();
        titulo.ValorIOF = l.Valor(215, 227);
        titulo.ValorAbatimento = l.Valor(228, 240);
        titulo.ValorDesconto = l.Valor(241, 253);
        titulo.ValorRecebido = l.Valor(254, 266);
        if (l.Num(386, 391) != 0)
            titulo.DataCredito = DataDe(l, 386, 391);
    }
}

} // namespace doda
