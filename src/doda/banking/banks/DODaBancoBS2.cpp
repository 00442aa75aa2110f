#include "DODaBancoBS2.h"

#include "DODaBancoApoio.h"
#include "DODaBancoInterBS2Tabelas.h"

#include <QDir>
#include <QFileInfo>

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;
using namespace apoio;
using T = TDODaTipoOcorrencia;

namespace {

// Plain letters; anything outside printable ASCII becomes a blank.
QString Plano(const QString& texto)
{
    QString s = TiraAcentos(texto);
    for (QChar& c : s)
        if (c.unicode() < 32 || c.unicode() > 126)
            c = u' ';
    return s;
}

qint64 Vezes100(double valor)
{
    return RoundToEven(valor * 100);
}

} // namespace

TDODaBancoBS2::TDODaBancoBS2(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 218;
    Digito = 6;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 4;
    TamanhoConta = 8;
    TamanhoCarteira = 2;
    CodigosMoraAceitos = u"012"_s;
    LayoutVersaoArquivo = 1;
    Nome = QStringLiteral("Banco Bs2");
}

QString TDODaBancoBS2::TextoLocalPagamento()
{
    return u"Pagável em qualquer banco, mesmo após vencimento"_s;
}

QString TDODaBancoBS2::CalcularDigitoNossoNumero(TDODaTitulo& titulo)
{
    const Modulo11 m = CalcularModulo11(titulo.NossoNumero(), 9);
    if (m.resto == 0 || m.resto == 1)
        return LayoutVersaoArquivo >= 6 ? u"0"_s : u"1"_s;
    return QString::number(11 - m.resto);
}

QString TDODaBancoBS2::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return titulo.NossoNumero().mid(1, 10) + CalcularDigitoNossoNumero(titulo);
}

QString TDODaBancoBS2::MontarCampoLivre(const TDODaTitulo& titulo)
{
    TDODaTitulo& t = const_cast<TDODaTitulo&>(titulo);
    return u"001"_s + doda::PadLeft(Cedente().CodigoCedente, 10, u'0') + NossoNumeroFormatado(t) + u"8"_s;
}

QString TDODaBancoBS2::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    return Cedente().Agencia() + u'/' + Cedente().CodigoCedente;
}

QString TDODaBancoBS2::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    return TextoDe(interbs2::kOcorrencias, StrToIntDef(TipoOcorrenciaParaCodigo(tipo), 0));
}

TDODaTipoOcorrencia TDODaBancoBS2::CodigoParaTipoOcorrencia(int codigo)
{
    switch (codigo) {
    case 2: return T::toRetornoRegistroConfirmado;
    case 3: return T::toRetornoRegistroRecusado;
    case 6: return T::toRetornoLiquidado;
    case 9: return T::toRetornoBaixaManualConfirmada;
    case 10: return T::toRetornoBaixaAutomatica;
    case 99: return T::toRetornoInstrucaoRejeitada;
    default: return T::toTipoOcorrenciaNenhum;
    }
}

QString TDODaBancoBS2::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    return interbs2::CodigoRetorno(tipo, 9);
}

QString TDODaBancoBS2::DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo)
{
    return interbs2::DescricaoMotivo(tipo, motivo);
}

TDODaTipoOcorrencia TDODaBancoBS2::CodigoParaTipoOcorrenciaRemessa(int codigo)
{
    return TipoDe(interbs2::kRemessa, codigo, T::toRemessaRegistrar);
}

QString TDODaBancoBS2::EspecieDocParaCodigo(const QString& especie)
{
    const QString e = especie.toUpper();
    if (e == u"DM"_s)
        return u"0"_s;
    if (e == u"DS"_s)
        return u"6"_s;
    return u"9"_s;
}

QString TDODaBancoBS2::CodigoParaEspecieDoc(const QString& codigo)
{
    switch (StrToIntDef(codigo, 0)) {
    case 0: return u"DM"_s;
    case 1: return u"DS"_s;
    default: return u"OUT"_s;
    }
}

void TDODaBancoBS2::GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    TDODaRegistroCNAB r = Registro(u"Header CNAB 400"_s, 400);
    r.Fixo(1, 11, u"01REMESSA01"_s)
        .Alfa(12, 26, u"COBRANCA"_s, u"Serviço"_s)
        .Alfa(27, 40, OnlyAlphaNum(c.CNPJCPF()), u"CNPJ/CPF da empresa"_s)
        .Brancos(41, 46)
        .Alfa(47, 76, c.Nome, u"Nome da empresa"_s)
        .Num(77, 79, Numero, u"Número do banco"_s)
        .Alfa(80, 94, u"BS2"_s, u"Nome do banco"_s)
        .Data(95, 102, Boleto().Agora().date(), u"Data de gravação"_s)
        .Zeros(103, 111)
        .Zeros(112, 119)
        .Num(120, 122, DensidadeGravacao, u"Densidade de gravação"_s)
        .Brancos(123, 286)
        .Num(287, 289, LayoutVersaoArquivo, u"Versão do layout"_s)
        .Brancos(290, 389)
        .Num(390, 394, numeroRemessa, u"Número da remessa"_s)
        .Fixo(395, 400, u"000001"_s);
    linhas.append(Maiusculas(r.Texto()));
}

QString TDODaBancoBS2::GerarHeaderRemessaCNAB240(int)
{
    throw platform::Exception(u"Não permitido para o layout deste banco."_s);
}

void TDODaBancoBS2::LerArquivoRetornoCNAB240(const QStringList&)
{
    throw platform::Exception(u"Não permitido para o layout deste banco."_s);
}

void TDODaBancoBS2::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    const TDODaSacado& s = titulo.Sacado();
    const TDODaSacadoAvalista& a = s.SacadoAvalista();
    const bool versao1 = LayoutVersaoArquivo <= 1;

    // A guarantor of another kind is told by the width of the document.
    QString avalista = u"0"_s;
    if (!a.CNPJCPF.isEmpty()) {
        if (a.Pessoa == TDODaPessoa::pFisica)
            avalista = u"1"_s;
        else if (a.Pessoa == TDODaPessoa::pJuridica)
            avalista = u"2"_s;
        else
            avalista = OnlyAlphaNum(a.CNPJCPF).size() > 11 ? u"2"_s : u"1"_s;
    }
    QString pessoa = u"99"_s;
    if (s.Pessoa == TDODaPessoa::pFisica)
        pessoa = u"01"_s;
    else if (s.Pessoa == TDODaPessoa::pJuridica)
        pessoa = u"02"_s;
    const QString ocorrencia = titulo.OcorrenciaOriginal().Tipo == T::toRemessaBaixar ? u"09"_s : u"01"_s;
    const QString carteira = titulo.Carteira().trimmed();
    QString emissor = u"0"_s;
    if (!versao1)
        emissor = c.ResponEmissao == TDODaResponEmissao::tbCliEmite ? u"N"_s : u"M"_s;

    TDODaRegistroCNAB r = Registro(u"Detalhe CNAB 400"_s, 400);
    r.Fixo(1, 1, u"1"_s)
        .Zeros(2, 11)
        .Brancos(12, 16)
        .Fixo(17, 17, avalista)
        .Num(18, 31, OnlyAlphaNum(a.CNPJCPF), u"CNPJ/CPF do sacador/avalista"_s)
        .Brancos(32, 34)
        .Alfa(35, 59, titulo.SeuNumero, u"Seu número"_s)
        .Fixo(60, 70, NossoNumeroFormatado(titulo), u"Nosso número"_s)
        .Num(71, 80, c.CodigoCedente, u"Código do cedente"_s)
        .Brancos(81, 90)
        .Fixo(91, 91, titulo.MultaValorFixo ? u"1"_s : u"2"_s)
        .Num(92, 103, titulo.MultaValorFixo ? Vezes100(titulo.PercentualMulta) : 0, u"Valor da multa"_s)
        .Num(104, 107, titulo.MultaValorFixo ? 0 : Vezes100(titulo.PercentualMulta), u"Percentual da multa"_s)
        .Num(108, 109, carteira, u"Carteira"_s)
        .Fixo(110, 111, ocorrencia)
        .Alfa(112, 121, titulo.NumeroDocumento, u"Número do documento"_s)
        .Data(122, 129, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(130, 142, titulo.ValorDocumento(), u"Valor do título"_s)
        .Brancos(143, 147)
        .Fixo(148, 148, emissor)
        .Fixo(149, 149, EspecieDocParaCodigo(titulo.EspecieDoc))
        .Fixo(150, 150, titulo.Aceite == TDODaAceiteTitulo::atSim ? u"A"_s : u"N"_s)
        .Data(151, 158, titulo.DataDocumento, u"Data de emissão"_s)
        .Brancos(159, 160)
        .Fixo(161, 161, u"0"_s)
        .Num(162, 173, Vezes100(titulo.ValorMoraJuros), u"Juros de mora"_s)
        .Data(174, 181, Positivo(titulo.ValorDesconto) ? titulo.DataDesconto : QDate(), u"Data do desconto"_s)
        .Valor(182, 194, titulo.ValorDesconto, u"Valor do desconto"_s);
    if (versao1)
        r.Num(195, 205, Vezes100(titulo.PercentualMulta), u"Percentual da multa"_s)
            .Data(206, 213, titulo.DataLimitePagto, u"Data limite de pagamento"_s)
            .Zeros(214, 218);
    else
        r.Brancos(195, 205).Valor(206, 218, titulo.ValorAbatimento, u"Valor do abatimento"_s);
    r.Fixo(219, 220, pessoa)
        .Num(221, 234, OnlyAlphaNum(s.CNPJCPF), u"CNPJ/CPF do pagador"_s)
        .Alfa(235, 274, Plano(s.NomeSacado), u"Nome do pagador"_s)
        .Alfa(275, 314, Plano(s.Logradouro), u"Endereço do pagador"_s)
        .Alfa(315, 326, Plano(s.Bairro), u"Bairro do pagador"_s)
        .Alfa(327, 334, OnlyNumber(s.CEP), u"CEP do pagador"_s)
        .Alfa(335, 349, Plano(s.Cidade), u"Cidade do pagador"_s)
        .Alfa(350, 351, Plano(s.UF), u"UF do pagador"_s)
        .Alfa(352, 391, Plano(s.NomeSacado), u"Nome do pagador"_s)
        .Zeros(392, 393)
        .Zeros(394, 394)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(Maiusculas(r.Texto()));

    if (carteira != u"41"_s)
        return;
    const QString chave = titulo.ListaDadosNFe().Count() > 0 ? titulo.ListaDadosNFe()[0].ChaveNFe : QString();
    TDODaRegistroCNAB e = Registro(u"Registro 2 CNAB 400"_s, 400);
    e.Fixo(1, 1, u"2"_s)
        .Alfa(2, 121, s.Email, u"E-mail do pagador"_s)
        .Brancos(122, 350)
        .Num(351, 394, chave, u"Chave da NF-e"_s)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(Maiusculas(e.Texto()));
}

void TDODaBancoBS2::GerarTrailerRemessaCNAB400(QStringList& linhas)
{
    TDODaRegistroCNAB r = Registro(u"Trailer CNAB 400"_s, 400);
    r.Fixo(1, 1, u"9"_s).Brancos(2, 394).Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(Maiusculas(r.Texto()));
}

QString TDODaBancoBS2::NomeArquivoRemessa()
{
    TDODaBoleto& boleto = Boleto();
    const QDir pasta(boleto.DirArqRemessa);
    if (!boleto.NomeArqRemessa.isEmpty())
        return pasta.filePath(boleto.NomeArqRemessa);
    // Two digits of sequence: at most 100 names a day, then the search stops.
    for (int sequencia = 0; sequencia < 100; ++sequencia) {
        const QString nome = pasta.filePath(u"BS2_REM_"_s + boleto.Agora().date().toString(u"ddMMyyyy"_s) + u'_'
                                            + IntToStrZero(sequencia, 2) + u".rem"_s);
        if (!QFileInfo::exists(nome))
            return nome;
    }
    throw EDODaBoleto(u"Não há nome livre para o arquivo de remessa de hoje na pasta:\r\n"_s + boleto.DirArqRemessa);
}

void TDODaBancoBS2::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    if (linhas.isEmpty())
        return;
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Num(77, 79, -1) != Numero)
        throw platform::Exception(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    ConferirTrailer(linhas, boleto.NomeArqRetorno, false);
    boleto.DataArquivo = DataDe(h, 95, 102);
    boleto.LimparListadeBoletos();

    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        if (!linhas.at(i).startsWith(u'1'))
            continue;
        const TDODaLinhaCNAB l(linhas.at(i), i);
        TDODaTitulo& titulo = boleto.AdicionarTitulo();
        titulo.SeuNumero = l.Alfa(120, 129).trimmed();
        titulo.NumeroDocumento = titulo.SeuNumero;
        titulo.SetNossoNumero(l.Alfa(60, 70));
        titulo.SetCarteira(l.Alfa(108, 109));
        titulo.OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(l.Num(110, 111));
        titulo.EspecieDoc = CodigoParaEspecieDoc(l.Alfa(175, 175));
        titulo.SetValorDocumento(l.Valor(154, 166));
        titulo.ValorRecebido = l.Valor(253, 265);
        titulo.DataOcorrencia = DataDe(l, 112, 119);
        if (l.Num(146, 153) != 0)
            titulo.SetVencimento(DataDe(l, 146, 153));
        if (l.Num(81, 88) != 0)
            titulo.DataCredito = DataDe(l, 81, 88);
    }
}

} // namespace doda
