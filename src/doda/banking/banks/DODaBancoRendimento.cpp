#include "DODaBancoRendimento.h"

#include "DODaBancoApoio.h"

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;
using namespace apoio;
using T = TDODaTipoOcorrencia;

namespace {

const CodigoTipo kRendimentoRemessa[] = {
    {2, T::toRemessaBaixar},
    {4, T::toRemessaConcederAbatimento},
    {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento},
    {7, T::toRemessaAlterarControleParticipante},
    {8, T::toRemessaAlterarNumeroControle},
    {9, T::toRemessaProtestar},
    {18, T::toRemessaCancelarInstrucaoProtestoBaixa},
    {19, T::toRemessaCancelarInstrucaoProtesto},
    {20, T::toRemessaAlterarValorTitulo},
    {23, T::toRemessaTransferenciaCarteira},
    {24, T::toRemessaDevTransferenciaCarteira},
    {31, T::toRemessaOutrasOcorrencias},
    {3, T::toRemessaProtestoFinsFalimentares},
};

// Codes read from a file: a table of its own, not the inverse of the one above.
const CodigoTipo kRemessaLida[] = {
    {2, T::toRemessaBaixar},
    {4, T::toRemessaConcederAbatimento},
    {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento},
    {7, T::toRemessaAlterarControleParticipante},
    {8, T::toRemessaAlterarNumeroControle},
    {9, T::toRemessaProtestar},
    {10, T::toRemessaNaoProtestar},
    {18, T::toRemessaCancelarInstrucaoProtestoBaixa},
    {47, T::toRemessaAlterarValorTitulo},
};

const Ocorrencia kRendimentoRetorno[] = {
    {2, T::toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, T::toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {6, T::toRetornoLiquidado, "06-Liquidacao Normal"},
    {7, T::toRetornoLiquidadoParcialmente, ""},
    {9, T::toRetornoBaixaAutomatica, "09-Baixa Automática"},
    {10, T::toRetornoBaixadoInstAgencia, "10-Baixa por ter sido liquidado"},
    {11, T::toRetornoTituloEmSer, ""},
    {12, T::toRetornoAbatimentoConcedido, "12-Confirma Abatimento"},
    {13, T::toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, T::toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {15, T::toRetornoLiquidadoEmCartorio, "15-Baixa Rejeitada"},
    {16, T::toRetornoBaixadoFrancoPagamento, "16-Instrução Rejeitada"},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "19-Confirma Recebimento de Ordem de Protesto"},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirma Recebimento de Ordem de Sustação"},
    {23, T::toRetornoEncaminhadoACartorio, "23-Título enviado para cartório"},
    {40, T::toRetornoBaixaPorProtesto, "40-Tarifa de Entrada (debitada na Liquidação) "},
    {41, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, ""},
    {42, T::toRetornoRetiradoDeCartorio, ""},
    {43, T::toRetornoDespesasProtesto, "43-Baixado por ter sido protestado"},
};

const Texto kRendimentoMotivosEntrada[] = {
    {3, "03-CEP inválido – Não temos cobrador – Cobrador não Localizado"},
    {4, "04-Sigla do Estado inválida"},
    {5, "05-Data de Vencimento inválida ou fora do prazo mínimo"},
    {6, "06-Código do Banco inválido"},
    {8, "08-Nome do sacado não informado"},
    {10, "10-Logradouro não informado "},
    {14, "14-Registro em duplicidade"},
    {19, "19-Data de desconto inválida ou maior que a data de vencimento"},
    {20, "20-Valor de IOF não numérico"},
    {21, "21-Movimento para título não cadastrado no sistema"},
    {22, "22-Valor de desconto + abatimento maior que o valor do título"},
    {25, "25-CNPJ ou CPF do sacado inválido (aceito com restrições)"},
    {26, "26-Espécie de documento inválida"},
    {27, "27-Data de emissão do título inválida"},
    {28, "28-Seu número não informado"},
    {29, "29-CEP é igual a espaço ou zeros; ou não numérico"},
    {30, "30-Valor do título não numérico ou inválido"},
    {36, "36-Valor de permanência (mora) não numérico"},
    {37, "37-Valor de permanência inconsistente, pois, dentro de um mês, será maior que o valor do título"},
    {38, "38-Valor de desconto/abatimento não numérico ou inválido"},
    {39, "39-Valor de abatimento não numérico"},
    {42, "42-Título já existente em nossos registros. Nosso número não aceito"},
    {43, "43-Título enviado em duplicidade nesse movimento"},
    {44, "44-Título zerado ou em branco; ou não numérico na remessa"},
    {46, "46-Título enviado fora da faixa de Nosso Número, estipulada para o cliente"},
    {51, "51-Tipo/Número de Inscrição Sacador/Avalista Inválido"},
    {52, "52-Sacador/Avalista não informado"},
    {53, "53-Prazo de vencimento do título excede ao da contratação"},
    {54, "54-Banco informado não é nosso correspondente 140-142"},
    {55, "55-Banco correspondente informado não cobra este CEP ou não possui faixas de CEP cadastradas"},
    {56, "56-Nosso número no correspondente não foi informado"},
    {57, "57-Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou prazo para "
         "protesto inválido"},
    {58, "58-Entradas Rejeitadas – Reprovado no Represamento para Análise"},
    {60, "60-CNPJ/CPF do sacado inválido – título recusado"},
    {87, "87-Excede Prazo máximo entre emissão e vencimento"},
};

const Texto kRendimentoMotivosBaixa[] = {
    {5, "05-Solicitação de baixa para título já baixado ou liquidado"},
    {6, "06-Solicitação de baixa para título não registrado no sistema"},
    {8, "08-Solicitação de baixa para título em float"},
};

// Motives 5, 14, 19, 36, 51, 53 and 57 read as the refused entry's.
const Texto kRendimentoMotivosInstrucao[] = {
    {4, "04-Data de vencimento não numérica ou inválida"},
    {20, "20-Campo livre não informado"},
    {21, "21-Título não registrado no sistema"},
    {22, "22-Título baixado ou liquidado"},
    {26, "26-Espécie de documento inválida "},
    {27, "27-Instrução não aceita, por não ter sido emitida ordem de protesto ao cartório"},
    {28, "28-Título tem instrução de cartório ativa"},
    {29, "29-Título não tem instrução de carteira ativa"},
    {30, "30-Existe instrução de não protestar, ativa para o título"},
    {37, "37-Título Descontado – Instrução não permitida para a carteira"},
    {38, "Valor do abatimento não numérico ou maior que a soma do valor do título + permanência + multa"},
    {39, "39-Título em cartório"},
    {40, "40-Instrução recusada – Reprovado no Represamento para Análise"},
    {44, "44-Título zerado ou em branco; ou não numérico na remessa "},
    {99, "99-Ocorrência desconhecida na remessa"},
};

} // namespace

TDODaBancoRendimento::TDODaBancoRendimento(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 633;
    Digito = 2;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    Nome = QStringLiteral("RENDIMENTO");
}

QString TDODaBancoRendimento::CalcularDigitoNossoNumero(TDODaTitulo& titulo)
{
    const Modulo11 m = CalcularModulo11(titulo.Carteira() + titulo.NossoNumero(), 7);
    if (m.resto == 1)
        return u"P"_s;
    if (m.resto == 0)
        return u"0"_s;
    return QString::number(11 - m.resto);
}

QString TDODaBancoRendimento::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    return TextoDe(kRendimentoRetorno, StrToIntDef(TipoOcorrenciaParaCodigo(tipo), 0));
}

TDODaTipoOcorrencia TDODaBancoRendimento::CodigoParaTipoOcorrencia(int codigo)
{
    return TipoDe(kRendimentoRetorno, codigo, T::toRetornoOutrasOcorrencias);
}

QString TDODaBancoRendimento::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    return CodigoDe(kRendimentoRetorno, tipo, u"02"_s);
}

QString TDODaBancoRendimento::DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo)
{
    QString texto;
    switch (tipo) {
    case T::toRetornoRegistroRecusado: texto = TextoDe(kRendimentoMotivosEntrada, motivo); break;
    case T::toRetornoLiquidadoEmCartorio: texto = TextoDe(kRendimentoMotivosBaixa, motivo); break;
    case T::toRetornoBaixadoFrancoPagamento:
        texto = TextoDe(kRendimentoMotivosInstrucao, motivo);
        if (texto.isEmpty() && QList<int>{5, 14, 19, 36, 51, 53, 57}.contains(motivo))
            texto = TextoDe(kRendimentoMotivosEntrada, motivo);
        break;
    default: return QString();
    }
    return texto.isEmpty() ? IntToStrZero(motivo, 3) + u" - Outros Motivos"_s : texto;
}

TDODaTipoOcorrencia TDODaBancoRendimento::CodigoParaTipoOcorrenciaRemessa(int codigo)
{
    return TipoDe(kRemessaLida, codigo, T::toRemessaRegistrar);
}

QString TDODaBancoRendimento::TipoOcorrenciaRemessaParaCodigo(TDODaTipoOcorrencia tipo)
{
    return CodigoDe(kRendimentoRemessa, tipo, u"01"_s);
}

QString TDODaBancoRendimento::CodigoBarras44(const TDODaTitulo& titulo)
{
    const TDODaCedente& c = Cedente();
    const QString campoLivre = doda::PadLeft(OnlyNumber(c.Agencia()), 4, u'0') + titulo.Carteira() + titulo.NossoNumero()
                               + doda::PadLeft(c.Conta().right(7), 7, u'0') + u'0';
    if (campoLivre.size() != 25 || OnlyNumber(campoLivre) != campoLivre)
        throw EDODaBoleto(u"O layout do banco 633 - RENDIMENTO não monta o campo livre do código de barras (25 dígitos)"_s);
    const QString codigo = IntToStrZero(Numero, 3) + u'9' + CalcularFatorVencimento(titulo.Vencimento())
                           + IntToStrZeroCampo(CurrencyToCents(titulo.ValorDocumento()), 10, u"Valor do documento"_s)
                           + campoLivre;
    return codigo.left(4) + CalcularDigitoModulo11(codigo) + codigo.mid(4);
}

QString TDODaBancoRendimento::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return titulo.Carteira() + u'/' + titulo.NossoNumero() + u'-' + CalcularDigitoNossoNumero(titulo);
}

QString TDODaBancoRendimento::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    return c.Agencia() + u'-' + c.AgenciaDigito + u'/' + c.Conta() + u'-' + c.ContaDigito;
}

void TDODaBancoRendimento::GerarHeaderRemessaCNAB400(int, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    TDODaRegistroCNAB r = Registro(u"Header CNAB 400"_s, 400);
    r.Fixo(1, 11, u"01REMESSA01"_s)
        .Alfa(12, 26, u"COBRANCA"_s, u"Serviço"_s)
        .Num(27, 40, c.CodigoCedente, u"Código do cedente"_s)
        .Brancos(41, 46)
        .Alfa(47, 76, c.Nome, u"Nome da empresa"_s)
        .Num(77, 79, Numero, u"Número do banco"_s)
        .Alfa(80, 94, Nome, u"Nome do banco"_s)
        .Data(95, 100, Boleto().Agora().date(), u"Data de gravação"_s)
        .Brancos(101, 394)
        .Fixo(395, 400, u"000001"_s);
    linhas.append(Maiusculas(r.Texto()));
}

void TDODaBancoRendimento::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    const TDODaSacado& s = titulo.Sacado();
    QString pessoa = u"04"_s;
    if (s.Pessoa == TDODaPessoa::pFisica)
        pessoa = u"01"_s;
    else if (s.Pessoa == TDODaPessoa::pJuridica)
        pessoa = u"02"_s;

    static const struct {
        const char* especie;
        const char* codigo;
    } especies[] = {{"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"}, {"ND", "11"}, {"DS", "12"}, {"OU", "99"}};
    QString especie = titulo.EspecieDoc;
    for (const auto& e : especies)
        if (titulo.EspecieDoc.trimmed() == QLatin1String(e.especie))
            especie = QLatin1String(e.codigo);

    // The fine as a percentage with four decimals; a fixed amount becomes its share of the value.
    double percentual = titulo.PercentualMulta;
    if (titulo.MultaValorFixo) {
        const double valor = titulo.ValorDocumento().toDouble();
        percentual = valor > 0 ? titulo.PercentualMulta / valor * 100 : 0;
    }
    // Characteristics without a code of their own are written as a plain title.
    const QString caracteristica = titulo.CaracTitulo == TDODaCaracTitulo::tcVinculada ? u"2"_s : u"1"_s;
    qint64 diasProtesto = 0;
    if (titulo.DataProtesto().isValid() && titulo.DataProtesto() > titulo.Vencimento())
        diasProtesto = titulo.Vencimento().daysTo(titulo.DataProtesto());
    const bool semDesconto = !titulo.DataDesconto.isValid() || titulo.DataDesconto < QDate(2000, 1, 1);

    TDODaRegistroCNAB r = Registro(u"Detalhe CNAB 400"_s, 400);
    r.Fixo(1, 1, u"1"_s)
        .Fixo(2, 3, pessoa, u"Tipo de inscrição do sacado"_s)
        .Num(4, 17, OnlyAlphaNum(c.CNPJCPF()), u"CNPJ/CPF da empresa"_s)
        .Num(18, 31, c.CodigoCedente, u"Código do cedente"_s)
        .Brancos(32, 62)
        .Zeros(63, 73)
        .Brancos(74, 89)
        .Fixo(90, 90, titulo.PercentualMulta > 0 ? u"2"_s : u"0"_s)
        .Num(91, 103, RoundToEven(percentual * 10000), u"Percentual de multa"_s)
        .Fixo(104, 105, u"01"_s)
        .Brancos(106, 107)
        .Fixo(108, 108, caracteristica)
        .Fixo(109, 110, TipoOcorrenciaRemessaParaCodigo(titulo.OcorrenciaOriginal().Tipo), u"Ocorrência"_s)
        .Alfa(111, 119, titulo.NumeroDocumento, u"Número do documento"_s)
        .Brancos(120, 120)
        .Data(121, 126, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(127, 139, titulo.ValorDocumento(), u"Valor do título"_s)
        .Num(140, 142, Numero, u"Banco"_s)
        .Zeros(143, 147)
        .Alfa(148, 149, especie, u"Espécie"_s)
        .Fixo(150, 150, u"N"_s)
        .Data(151, 156, titulo.DataDocumento, u"Data de emissão"_s)
        .Zeros(157, 158)
        .Zeros(159, 160)
        .Num(161, 173, RoundToEven(titulo.ValorMoraJuros * 100), u"Juros de mora"_s);
    if (semDesconto)
        r.Zeros(174, 179);
    else
        r.Data(174, 179, titulo.DataDesconto, u"Data do desconto"_s);
    r.Valor(180, 192, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Valor(193, 205, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(206, 218, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Fixo(219, 220, pessoa, u"Tipo de inscrição do sacado"_s)
        .Num(221, 234, OnlyAlphaNum(s.CNPJCPF), u"CNPJ/CPF do sacado"_s)
        .Alfa(235, 274, s.NomeSacado, u"Nome do sacado"_s)
        .Alfa(275, 314, s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento, u"Endereço do sacado"_s)
        .Alfa(315, 326, s.Bairro, u"Bairro do sacado"_s)
        .Alfa(327, 334, s.CEP, u"CEP do sacado"_s)
        .Alfa(335, 349, s.Cidade, u"Cidade do sacado"_s)
        .Alfa(350, 351, s.UF, u"UF do sacado"_s)
        .Alfa(352, 381, s.SacadoAvalista().NomeAvalista, u"Sacador/avalista"_s)
        .Brancos(382, 391)
        .Num(392, 393, diasProtesto, u"Dias de protesto"_s)
        .Num(394, 400, linhas.size() + 1, u"Sequência do registro"_s);
    const qsizetype antes = linhas.size();
    linhas.append(Maiusculas(r.Texto()));

    if (titulo.Mensagem.size() >= 2) {
        auto linha = [&titulo](int i) { return i < titulo.Mensagem.size() ? titulo.Mensagem.at(i) : QString(); };
        TDODaRegistroCNAB m = Registro(u"Mensagem CNAB 400"_s, 400);
        m.Fixo(1, 2, u"20"_s)
            .Alfa(3, 82, linha(1), u"Mensagem 2"_s)
            .Alfa(83, 162, linha(2), u"Mensagem 3"_s)
            .Alfa(163, 242, linha(3), u"Mensagem 4"_s)
            .Alfa(243, 322, linha(4), u"Mensagem 5"_s)
            .Brancos(323, 394)
            .Num(395, 400, antes + 2, u"Sequência do registro"_s);
        linhas.append(Maiusculas(m.Texto()));
    }
}

void TDODaBancoRendimento::GerarTrailerRemessaCNAB400(QStringList& linhas)
{
    TDODaRegistroCNAB r = Registro(u"Trailer CNAB 400"_s, 400);
    r.Fixo(1, 1, u"9"_s).Brancos(2, 394).Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(r.Texto());
}

void TDODaBancoRendimento::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Num(77, 79, -1) != Numero)
        throw platform::Exception(boleto.NomeArqRetorno + u" não é um arquivo de retorno do "_s + Nome);
    ConferirTrailer(linhas, boleto.NomeArqRetorno, false);
    const TDODaLinhaCNAB primeiro(linhas.at(1), 1);

    const QString codigo = h.Alfa(27, 46).trimmed();
    const QString nome = h.Alfa(47, 76).trimmed();
    const QString agencia = h.Alfa(27, 26 + TamanhoAgencia).trimmed();
    const QString conta = h.Alfa(31, 30 + TamanhoConta).trimmed();
    boleto.NumeroArquivo = h.Num(109, 113);
    boleto.DataArquivo = DataDe(h, 95, 100);
    const bool fisica = primeiro.Num(2, 3) == 1;
    const QString documento = fisica ? primeiro.Alfa(7, 17) : primeiro.Alfa(4, 17);
    if (!boleto.LeCedenteRetorno && codigo != doda::PadLeft(cedente.CodigoCedente, 14, u'0'))
        throw platform::Exception(u"Código da Empresa do arquivo inválido."_s);
    if (boleto.LeCedenteRetorno) {
        cedente.TipoInscricao = fisica ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;
        cedente.SetCNPJCPF(documento);
        cedente.CodigoCedente = codigo;
        cedente.Nome = nome;
        cedente.SetAgencia(agencia);
        cedente.SetConta(conta);
    }
    boleto.LimparListadeBoletos();

    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        if (!linhas.at(i).startsWith(u'1'))
            continue;
        const TDODaLinhaCNAB l(linhas.at(i), i);
        TDODaTitulo& titulo = boleto.AdicionarTitulo();
        titulo.SeuNumero = l.Alfa(38, 62);
        titulo.NumeroDocumento = l.Alfa(117, 126).trimmed();
        const T tipo = CodigoParaTipoOcorrencia(l.Num(109, 110));
        titulo.OcorrenciaOriginal().Tipo = tipo;
        if (const int motivo = l.Num(378, 385); motivo > 0)
            AdicionarMotivo(titulo, l.Alfa(378, 385), DescricaoMotivoRejeicao(tipo, motivo));
        titulo.DataOcorrencia = DataDe(l, 111, 116);
        if (l.Alfa(147, 148) != u"00"_s)
            titulo.SetVencimento(DataDe(l, 147, 152));
        titulo.SetValorDocumento(l.Valor(153, 165));
        titulo.ValorIOF = l.Valor(215, 227);
        titulo.ValorAbatimento = l.Valor(228, 240);
        titulo.ValorDesconto = l.Valor(241, 253);
        titulo.ValorMoraJuros = l.Valor(267, 279).toDouble();
        titulo.ValorOutrosCreditos = l.Valor(280, 292);
        titulo.ValorRecebido = l.Valor(254, 266);
        titulo.SetNossoNumero(l.Alfa(63, 71));
        titulo.SetCarteira(l.Alfa(108, 108));
        titulo.ValorDespesaCobranca = l.Valor(176, 188);
        if (l.Num(296, 301) != 0)
            titulo.DataCredito = DataDe(l, 296, 301);
    }
}

} // namespace doda
