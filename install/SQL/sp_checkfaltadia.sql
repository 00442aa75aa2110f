CREATE OR ALTER PROCEDURE SP_CHECKFALTADIA (
  PINICIO DATE,
  PFIM DATE)
AS
BEGIN
  /* faltas do ponto no período: as tabelas do ponto ainda não fazem parte desta estrutura */
  EXIT;
END
