#include "DODaRegistroCNAB.h"

#include "DODaBoletoUtil.h"
#include "EDODaBoleto.h"

#include <limits>

namespace doda {

using namespace DODaBoletoUtil;

TDODaRegistroCNAB::TDODaRegistroCNAB(const QString& nome, int largura, TUmByte umByte)
    : FNome(nome), FLargura(largura), FUmByte(std::move(umByte))
{
    if (largura != 240 && largura != 400)
        Erro(QStringLiteral("largura %1, esperada 240 ou 400").arg(largura));
    FTexto.reserve(largura);
}

void TDODaRegistroCNAB::Erro(const QString& texto) const
{
    throw EDODaBoleto(QStringLiteral("Registro \"%1\": %2").arg(FNome, texto));
}

void TDODaRegistroCNAB::Colocar(int de, int ate, const QString& campo, const QString& conteudo)
{
    Conferir(de, ate, campo);
    FTexto += conteudo;
}

namespace {

// Decimal digits of a number that is not negative.
int Digitos(qint64 valor)
{
    int n = 1;
    while (valor >= 10) {
        valor /= 10;
        ++n;
    }
    return n;
}

// Writes `valor` zero-filled to `largura` characters at the end of `texto` (the number fits).
void AcrescentarZeros(QString& texto, qint64 valor, int largura)
{
    const qsizetype fim = texto.size() + largura;
    texto.resize(fim, u'0');
    for (qsizetype i = fim - 1; valor > 0; --i, valor /= 10)
        texto[i] = QChar(u'0' + int(valor % 10));
}

} // namespace

void TDODaRegistroCNAB::Conferir(int de, int ate, const QString& campo) const
{
    const int esperada = static_cast<int>(FTexto.size()) + 1;
    if (de != esperada)
        Erro(QStringLiteral("campo \"%1\" começa na coluna %2, esperada %3").arg(campo).arg(de).arg(esperada));
    if (ate < de)
        Erro(QStringLiteral("campo \"%1\" termina na coluna %2, antes de começar (coluna %3)").arg(campo).arg(ate).arg(de));
    if (ate > FLargura)
        Erro(QStringLiteral("campo \"%1\" termina na coluna %2, além da largura %3").arg(campo).arg(ate).arg(FLargura));
}

void TDODaRegistroCNAB::ColocarNumero(int de, int ate, qint64 valor, const QString& campo)
{
    const int largura = ate - de + 1;
    if (valor < 0 || Digitos(valor) > largura) {
        // The builder's own error, worded by the one number formatter.
        Colocar(de, ate, campo, IntToStrZeroCampo(valor, largura, campo));
        return;
    }
    Conferir(de, ate, campo);
    AcrescentarZeros(FTexto, valor, largura);
}

TDODaRegistroCNAB& TDODaRegistroCNAB::Num(int de, int ate, qint64 valor, const QString& campo)
{
    ColocarNumero(de, ate, valor, campo);
    return *this;
}

TDODaRegistroCNAB& TDODaRegistroCNAB::Num(int de, int ate, const QString& texto, const QString& campo)
{
    Colocar(de, ate, campo, doda::PadLeft(FUmByte ? FUmByte(texto) : texto, ate - de + 1, u'0'));
    return *this;
}

TDODaRegistroCNAB& TDODaRegistroCNAB::Alfa(int de, int ate, const QString& texto, const QString& campo)
{
    Colocar(de, ate, campo, doda::PadRight(FUmByte ? FUmByte(texto) : texto, ate - de + 1, u' '));
    return *this;
}

TDODaRegistroCNAB& TDODaRegistroCNAB::AlfaDireita(int de, int ate, const QString& texto, const QString& campo)
{
    Colocar(de, ate, campo, doda::PadLeft(FUmByte ? FUmByte(texto) : texto, ate - de + 1, u' '));
    return *this;
}

TDODaRegistroCNAB& TDODaRegistroCNAB::Zeros(int de, int ate)
{
    Conferir(de, ate, QStringLiteral("Zeros"));
    FTexto.resize(FTexto.size() + (ate - de + 1), u'0');
    return *this;
}

TDODaRegistroCNAB& TDODaRegistroCNAB::Brancos(int de, int ate)
{
    Conferir(de, ate, QStringLiteral("Brancos"));
    FTexto.resize(FTexto.size() + (ate - de + 1), u' ');
    return *this;
}

TDODaRegistroCNAB& TDODaRegistroCNAB::Data(int de, int ate, const QDate& data, const QString& campo)
{
    const int largura = ate - de + 1;
    if (largura != 6 && largura != 8)
        Erro(QStringLiteral("campo \"%1\" (colunas %2 a %3): uma data ocupa 6 ou 8 colunas").arg(campo).arg(de).arg(ate));
    Conferir(de, ate, campo);
    if (!data.isValid()) {
        FTexto.resize(FTexto.size() + largura, u'0');
        return *this;
    }
    if (data.year() < 1 || data.year() > 9999)
        Erro(QStringLiteral("campo \"%1\" (colunas %2 a %3): ano %4 fora de 1 a 9999").arg(campo).arg(de).arg(ate).arg(data.year()));
    AcrescentarZeros(FTexto, data.day(), 2);
    AcrescentarZeros(FTexto, data.month(), 2);
    AcrescentarZeros(FTexto, largura == 6 ? data.year() % 100 : data.year(), largura - 4);
    return *this;
}

TDODaRegistroCNAB& TDODaRegistroCNAB::Valor(int de, int ate, platform::Currency valor, const QString& campo)
{
    ColocarNumero(de, ate, CurrencyToCents(valor), campo);
    return *this;
}

TDODaRegistroCNAB& TDODaRegistroCNAB::Fixo(int de, int ate, const QString& texto, const QString& campo)
{
    const QString nome = campo.isEmpty() ? texto : campo;
    if (texto.size() != ate - de + 1)
        Erro(QStringLiteral("campo \"%1\" tem %2 caracteres, esperados %3 (colunas %4 a %5)")
                 .arg(nome)
                 .arg(texto.size())
                 .arg(ate - de + 1)
                 .arg(de)
                 .arg(ate));
    Colocar(de, ate, nome, texto);
    return *this;
}

QString TDODaRegistroCNAB::Texto() const
{
    if (FTexto.size() != FLargura)
        throw EDODaBoleto(QStringLiteral("Registro \"%1\" termina na coluna %2, esperada %3")
                              .arg(FNome)
                              .arg(FTexto.size())
                              .arg(FLargura));
    return FTexto;
}

// ---------------------------------------------------------------- reading

QString TDODaLinhaCNAB::Alfa(int de, int ate) const
{
    return Copy(FLinha, de, ate - de + 1);
}

int TDODaLinhaCNAB::Num(int de, int ate, int padrao) const
{
    return StrToIntDef(Alfa(de, ate), padrao);
}

platform::Currency TDODaLinhaCNAB::Valor(int de, int ate) const
{
    const QString campo = Alfa(de, ate);
    const QString texto = campo.trimmed();
    qint64 centavos = 0;
    for (const QChar c : texto) {
        // More digits than a money field holds cannot be a value either.
        if (c < u'0' || c > u'9' || centavos > (std::numeric_limits<qint64>::max() / 1000 - 9) / 10)
            throw EDODaBoleto(QStringLiteral("Linha %1 do arquivo de retorno: valor inválido \"%2\" nas colunas %3 a %4")
                                  .arg(FIndice + 1)
                                  .arg(campo)
                                  .arg(de)
                                  .arg(ate));
        centavos = centavos * 10 + (c.unicode() - u'0');
    }
    return platform::Currency::FromRaw(centavos * 100);
}

QDate TDODaLinhaCNAB::Data(int de, int ate) const
{
    const QString texto = Alfa(de, ate);
    if (texto.size() != 6 && texto.size() != 8)
        return QDate();
    bool okD = false, okM = false, okA = false;
    const int d = texto.mid(0, 2).toInt(&okD);
    const int m = texto.mid(2, 2).toInt(&okM);
    int a = texto.mid(4).toInt(&okA);
    if (!okD || !okM || !okA)
        return QDate();
    if (texto.size() == 6)
        a += 2000;
    const QDate data(a, m, d);
    return data.isValid() ? data : QDate();
}

} // namespace doda
