;;; Draws a sheet for FORMAT_QN: its edge, the frame, the tables in the binding margin and the title block.
;;; Replace this file to draw sheets differently. Places are millimetres of paper from the lower left corner.

(defun qn-format-point (x y)
  (list (+ (car qn-corner) (* x qn-scale)) (+ (cadr qn-corner) (* y qn-scale)) (caddr qn-corner)))

(defun qn-format-line (x1 y1 x2 y2 weight)
  (entmake (list '(0 . "LINE") (cons 10 (qn-format-point x1 y1)) (cons 11 (qn-format-point x2 y2)) (cons 370 weight))))

(defun qn-format-box (x1 y1 x2 y2 weight)
  (qn-format-line x1 y1 x2 y1 weight)
  (qn-format-line x2 y1 x2 y2 weight)
  (qn-format-line x2 y2 x1 y2 weight)
  (qn-format-line x1 y2 x1 y1 weight))

;; A text that runs upwards.
(defun qn-format-label (x y text)
  (entmake (list '(0 . "TEXT") (cons 1 text) (cons 10 (qn-format-point x y)) (cons 40 (* 2.5 qn-scale))
                 (cons 50 (/ pi 2)) (cons 7 qn-style))))

(defun qn-format-inventory ()
  (qn-format-box 8 5 20 90 50)
  (qn-format-line 13 5 13 90 50)
  (foreach y '(30 65) (qn-format-line 8 y 20 y 50))
  (qn-format-label 11.8 6 "Инв. № подл.")
  (qn-format-label 11.8 35 "Подп. и дата")
  (qn-format-label 11.8 66 "Взам. инв. №"))

(defun qn-format-approval ()
  (qn-format-box 5 90 20 155 50)
  (foreach x '(10 15) (qn-format-line x 90 x 155 18))
  (foreach y '(110 130 145) (qn-format-line 10 y 20 y 18))
  (qn-format-label 8.8 91 "Согласовано"))

;; The title block is always inserted as a block. Its attributes keep their default texts.
;; ATTREQ comes back also when the insertion fails.
(defun qn-format-stamp (file x / asks *error*)
  (setq asks (getvar "ATTREQ"))
  (defun *error* (message) (setvar "ATTREQ" asks) (princ (strcat "\n; ошибка: " message)))
  (setvar "ATTREQ" 0)
  (command "_.-INSERT" file "_s" qn-scale (trans (qn-format-point x 5) 0 1) 0)
  (setvar "ATTREQ" asks))

(setq qn-scale 1.0)

;; The sizes come in drawing units. FORMAT_QN sets qn-scale just before the call.
(defun format_qn++ (qn-corner width height as-xref approval style format stamp settings / qn-style)
  (setq qn-style (if style style (getvar "TEXTSTYLE"))
        width (/ width qn-scale)
        height (/ height qn-scale))
  (qn-format-box 0 0 width height 18)
  (qn-format-box 20 5 (- width 5) (- height 5) 50)
  (qn-format-inventory)
  (if (/= approval 0) (qn-format-approval))
  (qn-format-stamp stamp (- width 5))
  (princ))

(princ)
