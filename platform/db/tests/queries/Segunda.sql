SELECT Uno + 1 AS Dos FROM Primera;
